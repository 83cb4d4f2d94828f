/*
 * Plays the tutorial as a timed script with no input but the skip control. start resets the scene
 * and sets Instruction repeating; each call looks up Timer, performs the step set for that tick,
 * if there is one, and moves Timer on. The steps that build 111 go through addJar, which presses
 * the matching button, empties a shelf place and reveals the count's plate. Both the last step and
 * SkipBut load the play scene.
 */
#include "games/placevalue/play_controller.h"

#include "games/placevalue/jar_places.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/tweens.h"
#include "platform/services/device.h"

namespace placevalue {

namespace {

void show(eng::Node* node, bool on) {
    if (node) node->setActive(on);
}

void say(eng::ui::Label* label, const char* text) {
    if (label) label->text = text;
}

}  // namespace

void PlayController::awake() {
    // The show runs for more than half a minute without a touch.
    device().keepScreenAwake(true);
}

void PlayController::start() {
    // The play scene can be left with time at scale 0, and the scheduled steps below need it
    // running.
    time().setScale(1);
    log("Start");
    if (animator1) animator1->setBool("bearmove", true);
    schedule("stopanim", 2);
    for (eng::ui::Label* label : {txt.get(), Scoretxt1.get(), Scoretxt2.get(), Scoretxt3.get(), Total.get()})
        say(label, "");
    show(PotEmpty, true);
    show(PotFull, false);
    Timer = 0;
    // Ticks come at 0.2 s, 1.2 s and so on, and stopanim adds one more at 2 s. That one finds
    // Timer at 2, so "Hello!" appears just as the bear stops.
    scheduleRepeating("Instruction", 0.2f, 1.0f);
}

void PlayController::SkipBut() { scenes().load("PV2Game"); }

void PlayController::stopanim() {
    if (animator1) animator1->setBool("bearmove", false);
    // This extra call moves Timer on by one, so later steps come a second sooner than the
    // repeating tick alone would bring them: step 6 runs at about 5.2 s.
    Instruction();
}

void PlayController::Instruction() {
    // Numbers without a case are pauses that only count. The gaps set the pace, such as three
    // ticks for each panel, so moving one step changes the wait on both sides of it.
    switch (Timer) {
        case 2:
            say(txt, "Hello!");
            break;
        case 6:
            show(Panel1, true);
            say(txt, "Once");
            break;
        case 9:
            show(Panel1, false);
            show(Panel2, true);
            say(txt, "Tens");
            break;
        case 12:
            show(Panel2, false);
            show(Panel3, true);
            say(txt, "Hundreds");
            break;
        case 15:
            show(Panel3, false);
            say(txt, "");
            break;
        case 19:
            say(txt, "111");
            break;
        // The counts and totals in these three steps are fixed texts, not sums. They have to agree
        // with the target shown at 19: 1, then 11, then 111.
        case 25:
            if (Honey) instantiate(*Honey, kOneJarAt, eng::Quat{});
            say(Scoretxt1, "1");
            say(Total, "1");
            addJar(0);
            break;
        case 27:
            if (Honey1) instantiate(*Honey1, kTenJarAt, eng::Quat{});
            say(Scoretxt2, "10");
            say(Total, "11");
            addJar(1);
            break;
        case 30:
            if (Honey2) instantiate(*Honey2, kHundredJarAt, eng::Quat{});
            say(Scoretxt3, "100");
            say(Total, "111");
            addJar(2);
            break;
        case 34:
            press(checkButton);
            say(txt, "Correct");
            show(PotEmpty, false);
            show(PotFull, true);
            break;
        case 39:
            // Timer still goes up after this, so a further tick matches no case and the load is
            // asked for once.
            scenes().load("PV2Game");
            break;
        default:
            break;
    }
    Timer += 1;
}

void PlayController::press(const eng::Ref<eng::Node>& button) {
    eng::Node* b = button.get();
    if (!b) return;
    // Down and up again, as a finger presses it.
    tweens().killOn(*b, true);
    // The way back up starts when the way down completes, so the press takes 0.12 + 0.15 = 0.27
    // seconds and ends at full size.
    tweens().scale(*b, 0.85f, 0.12).onComplete([this, b] { tweens().scale(*b, 1.0f, 0.15); });
}

// place is 0 for ones, 1 for tens and 2 for hundreds. Each list is checked on its own, so a short
// or empty one skips just its part. A negative place becomes a huge size_t and fails all the
// checks.
void PlayController::addJar(int place) {
    const size_t k = size_t(place);
    if (k < addButtons.size()) press(addButtons[k]);
    if (k < shelfJars.size()) show(shelfJars[k], false);
    // Its count's plate comes with the count, rather than standing blank until then.
    const eng::ui::Label* counts[3] = {Scoretxt1, Scoretxt2, Scoretxt3};
    if (k < 3 && counts[k]) show(counts[k]->node().parent(), true);
}

void PlayController::describe(eng::Describe<PlayController>& d) {
    using P = PlayController;
    // start schedules "stopanim" and "Instruction" by these names, so they must stay the same in
    // both places.
    d.name("PlayController")
        .field("animator1", &P::animator1)
        .field("Panel1", &P::Panel1)
        .field("Panel2", &P::Panel2)
        .field("Panel3", &P::Panel3)
        .field("Scoretxt1", &P::Scoretxt1)
        .field("Scoretxt2", &P::Scoretxt2)
        .field("Scoretxt3", &P::Scoretxt3)
        .field("txt", &P::txt)
        .field("Total", &P::Total)
        .field("Honey", &P::Honey)
        .field("Honey1", &P::Honey1)
        .field("Honey2", &P::Honey2)
        .field("PotEmpty", &P::PotEmpty)
        .field("PotFull", &P::PotFull)
        .field("Timer", &P::Timer)
        .field("addButtons", &P::addButtons)
        .field("shelfJars", &P::shelfJars)
        .field("checkButton", &P::checkButton)
        .op("SkipBut", &P::SkipBut)
        .op("stopanim", &P::stopanim)
        .op("Instruction", &P::Instruction);
}

}  // namespace placevalue
