/*
 * Runs the honey-pot game as a loop of questions. Setup lets the bear walk for two seconds, then
 * StartGame opens a question and Restart draws its number and refills the shelf. The tap handlers
 * build up Score until the question ends, either in Submit or when update sees the clock run out.
 * Both endings clear GameStarted and queue StartGame again, and update turns a life count of 0
 * into GameOver. GameStarted is the gate they share: the score, the clock and Submit move only
 * while it is set.
 */
#include "games/placevalue/game_controller.h"

#include <array>
#include <string>

#include "games/placevalue/jar_places.h"
#include "games/placevalue/sound_manager_pv.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/kit/record.h"
#include "platform/kit/stored_score.h"
#include "platform/services/preferences.h"

namespace placevalue {

namespace {

using JarField = eng::Ref<eng::Node> GameController::*;
using C = GameController;

// Index k holds jar k + 1, and jar() depends on that order. Member pointers let the shelf loops
// and the field registration share these tables instead of naming 27 fields again.
constexpr std::array<JarField, 9> kOnes = {&C::Ohoney1, &C::Ohoney2, &C::Ohoney3, &C::Ohoney4, &C::Ohoney5,
                                           &C::Ohoney6, &C::Ohoney7, &C::Ohoney8, &C::Ohoney9};
constexpr std::array<JarField, 9> kTens = {&C::Thoney1, &C::Thoney2, &C::Thoney3, &C::Thoney4, &C::Thoney5,
                                           &C::Thoney6, &C::Thoney7, &C::Thoney8, &C::Thoney9};
constexpr std::array<JarField, 9> kHundreds = {&C::Hhoney1, &C::Hhoney2, &C::Hhoney3,
                                               &C::Hhoney4, &C::Hhoney5, &C::Hhoney6,
                                               &C::Hhoney7, &C::Hhoney8, &C::Hhoney9};

// Unset references are passed over, so callers can list every node without testing each one.
void show(eng::Node* node, bool on) {
    if (node) node->setActive(on);
}

void say(eng::ui::Label* label, const std::string& text) {
    if (label) label->text = text;
}

// The bonus a right answer earns with this much time left.
int bonusFor(float timeLeft) { return timeLeft > 25 ? 3 : timeLeft > 15 ? 2 : 1; }

}  // namespace

eng::Node* GameController::jar(char place, int number) const {
    const std::array<JarField, 9>* row = place == 'O'   ? &kOnes
                                         : place == 'T' ? &kTens
                                         : place == 'H' ? &kHundreds
                                                        : nullptr;
    // The row test comes first because an unknown place leaves no table to index. Numbers outside
    // 1 to 9 would read past the nine entries.
    if (!row || number < 1 || number > 9) return nullptr;
    // For 'T' and 5 this reads kTens[4], which is Thoney5 of this controller.
    return (this->*(*row)[size_t(number - 1)]).get();
}

void GameController::start() {
    // PauseGame and GameOver leave the time scale at 0, and RestartLevel can be pressed from
    // there, so a fresh scene has to set time running again.
    time().setScale(1);
    for (eng::ui::Label* label :
         {Number.get(), Scoretxt1.get(), Scoretxt2.get(), Scoretxt3.get(), MainScore.get(), Total.get()})
        say(label, "");
    show(PotEmpty, true);
    for (eng::Node* n : {PotFull.get(), ButtonCanvas.get(), life1.get(), life2.get(), life3.get(),
                         gameoverscreen.get(), PauseScreen.get(), ui.get(), NumText.get()})
        show(n, false);
    mainscore = 0;
    Highsc = eng::kit::storedScore(prefs(), "HighScore");
    // Must be above 0 before the first update. StartGame fills the clock only two seconds from
    // now, and until then a value of 0 would count as time run out and cost a life.
    TimeLeft = 35;
    Play();
}

void GameController::Play() {
    log("Play");
    if (animator) animator->setBool("bearmove", true);
    // The strings given to schedule are the names registered as operations in describe, so
    // renaming a method means changing both.
    schedule("stopanim", 2);
    for (eng::Node* n : {ui.get(), life1.get(), life2.get(), life3.get()}) show(n, true);
    lives = 3;
    say(MainScore, std::to_string(mainscore));
    // Same delay as stopanim, so the first question opens as the bear stops walking.
    schedule("StartGame", 2);
}

void GameController::stopanim() {
    if (animator) animator->setBool("bearmove", false);
}

void GameController::StartGame() {
    show(ButtonCanvas, true);
    GameStarted = true;
    // The clock is refilled here and not in Restart, which resets only the question. Until this
    // line runs after a time-out, TimeLeft stays at or below 0.
    TimeLeft = MaxTime;
    Restart();
}

void GameController::Restart() {
    count_h = Score = count_o = count_t = 0;
    // Starting at 100 gives each target a hundreds digit, and nine jars in each place are enough
    // for any three digits: 407 takes four hundreds, no tens and seven ones.
    num = random().range(100, 999);
    show(NumText, true);
    say(Number, std::to_string(num));
    say(Scoretxt1, "0");
    say(Scoretxt2, "0");
    say(Scoretxt3, "0");
    say(Total, "");
    show(PotEmpty, true);
    show(PotFull, false);
    // Arms the time-out branch of update again, so this question can cost a life of its own.
    onetime = false;
    showJars();
}

void GameController::showJars() {
    for (const auto* row : {&kOnes, &kTens, &kHundreds})
        for (JarField f : *row) show((this->*f).get(), true);
}

// The count goes up before the test, so a refused tap still raises count_o; Restart zeroes it for
// the next question. The fourth tap makes it 4, adds 1 to Score and hides Ohoney4. A tenth makes
// it 10 and changes neither the score nor the shelf.
void GameController::once() {
    count_o += 1;
    if (count_o > 9 || !GameStarted) return;
    Score += 1;
    say(Total, std::to_string(Score));
    say(Scoretxt1, std::to_string(count_o));
    if (Honey) instantiate(*Honey, kOneJarAt, eng::Quat{});
    SoundManagerPV::PlayAudio("drop");
    show(jar('O', count_o), false);
}

// count_t holds the value of the jars, not their number. The third tap makes it 30, and 30 / 10
// picks Thoney3 to hide. A tenth tap reaches 100 and is refused.
void GameController::tens() {
    count_t += 10;
    if (count_t >= 100 || !GameStarted) return;
    Score += 10;
    say(Total, std::to_string(Score));
    say(Scoretxt2, std::to_string(count_t));
    if (Honey1) instantiate(*Honey1, kTenJarAt, eng::Quat{});
    SoundManagerPV::PlayAudio("drop");
    show(jar('T', count_t / 10), false);
}

// Counts in value as tens does, with 900 as the last accepted step. With 9 ones and 90 tens that
// caps Score at 999.
void GameController::hundreds() {
    count_h += 100;
    if (count_h >= 1000 || !GameStarted) return;
    Score += 100;
    say(Total, std::to_string(Score));
    say(Scoretxt3, std::to_string(count_h));
    if (Honey2) instantiate(*Honey2, kHundredJarAt, eng::Quat{});
    SoundManagerPV::PlayAudio("drop");
    show(jar('H', count_h / 100), false);
}

void GameController::Submit() {
    // Only while a question is open: a second press during the outcome neither scores nor costs again.
    if (!GameStarted) return;
    // Clearing this also stops the clock, since update counts down only while it is set. TimeLeft
    // therefore stays above 0 through the outcome, and the time-out branch cannot take a second
    // life for the same question.
    GameStarted = false;
    // Hides the prompt, because Number now carries the verdict instead of the target.
    show(NumText, false);
    // Recorded before mainscore changes, so the new score is worked out here: with 4 points and 20
    // seconds left, a right answer is recorded with 4 + 2 = 6.
    eng::kit::recordAnswer(engine(), {.game = "placevalue",
                                      .question = "make " + std::to_string(num),
                                      .answer = std::to_string(Score),
                                      .right = Score == num,
                                      .score = Score == num ? mainscore + bonusFor(TimeLeft) : mainscore});
    if (Score == num) {
        show(PotEmpty, false);
        show(PotFull, true);
        say(Number, "Correct");
        SoundManagerPV::PlayAudio("applause");
        mainscore = eng::kit::addToScore(mainscore, bonusFor(TimeLeft));
        say(MainScore, std::to_string(mainscore));
        // Stored the moment it is beaten, so leaving the scene or losing power never loses it.
        if (mainscore > Highsc) {
            prefs().setInt("HighScore", mainscore);
            Highsc = mainscore;
        }
    } else {
        say(Number, "Wrong");
        SoundManagerPV::PlayAudio("wrong");
        lives -= 1;
    }
    // Queued even when the last life has just gone; the next update then enters GameOver, which
    // cancels it.
    schedule("StartGame", 2);
}

// Redraws the hearts from lives on each frame, so the code that takes a life only has to lower the
// number.
void GameController::update(float dt) {
    switch (lives) {
        case 3:
            show(life1, true), show(life2, true), show(life3, true);
            break;
        case 2:
            show(life1, true), show(life2, true), show(life3, false);
            break;
        case 1:
            show(life1, true), show(life2, false), show(life3, false);
            break;
        case 0:
            show(life1, false), show(life2, false), show(life3, false);
            // Reached on each frame while lives is 0; GameOver itself lets only the first call
            // through.
            GameOver();
            break;
        default:
            break;
    }

    if (GameStarted) TimeLeft -= dt;
    if (TimeLeft > 0) {
        // The fill is the share of time left: 17.5 of 35 seconds gives 0.5. The MaxTime test
        // prevents a division by 0.
        if (TimerBar && MaxTime > 0) TimerBar->setFillAmount(TimeLeft / MaxTime);
        // Shows what a right answer would earn at this moment. The limits are strict: exactly 25
        // seconds gives +2 and exactly 15 gives +1.
        say(timepoint, "+" + std::to_string(bonusFor(TimeLeft)));
        return;
    }

    GameStarted = false;
    // TimeLeft stays at or below 0 for the two seconds until StartGame, so this point is reached
    // on many frames. The flag makes the first one alone record the answer, take the life and
    // queue the next question.
    if (!onetime) {
        eng::kit::recordAnswer(engine(), {.game = "placevalue",
                                          .question = "make " + std::to_string(num),
                                          .answer = "time ran out at " + std::to_string(Score),
                                          .score = mainscore});
        say(Number, "Time's Up");
        show(NumText, false);
        SoundManagerPV::PlayAudio("wrong");
        lives -= 1;
        schedule("StartGame", 2);
        onetime = true;
    }
}

void GameController::GameOver() {
    // Entered once: the question the last outcome queued is dropped, so nothing can bring play back but
    // the screen's own controls.
    if (over_) return;
    over_ = true;
    cancelSchedules();
    GameStarted = false;
    show(ButtonCanvas, false);
    show(gameoverscreen, true);
    // Stays at 0 until a scene that sets it back starts; Resume refuses to do so once the lives
    // are gone.
    time().setScale(0);
    say(GameOverScore, "Score:" + std::to_string(mainscore));
    say(HighScore, "HighScore:" + std::to_string(Highsc));
    show(ui, false);
}

// GameStarted stays as it was, so the question carries on where it stood after Resume. With no
// lives left the call is ignored, which keeps the pause screen from opening over the game-over
// screen.
void GameController::PauseGame() {
    if (lives <= 0) return;
    show(PauseScreen, true);
    show(ButtonCanvas, false);
    show(ui, false);
    time().setScale(0);
}

void GameController::Resume() {
    // Without this test a late Resume would set time running and bring the controls back after
    // game over.
    if (lives <= 0) return;
    show(PauseScreen, false);
    show(ButtonCanvas, true);
    show(ui, true);
    time().setScale(1);
}

// Loads the play scene afresh: the score begins at 0 again, while the best score is read back from
// the preferences.
void GameController::RestartLevel() { scenes().load("PV2Game"); }

void GameController::HomeButton() { scenes().load("PV2Home"); }

void GameController::HowToPlayBut() { scenes().load("PV2HowToPlay"); }

void GameController::describe(eng::Describe<GameController>& d) {
    d.name("GameController")
        .field("animator", &C::animator)
        .field("NumText", &C::NumText)
        .field("Number", &C::Number)
        .field("Scoretxt1", &C::Scoretxt1)
        .field("Scoretxt2", &C::Scoretxt2)
        .field("Scoretxt3", &C::Scoretxt3)
        .field("Total", &C::Total)
        .field("MainScore", &C::MainScore)
        .field("GameOverScore", &C::GameOverScore)
        .field("HighScore", &C::HighScore)
        .field("timepoint", &C::timepoint)
        .field("PotEmpty", &C::PotEmpty)
        .field("PotFull", &C::PotFull)
        .field("ButtonCanvas", &C::ButtonCanvas)
        .field("life1", &C::life1)
        .field("life2", &C::life2)
        .field("life3", &C::life3)
        .field("gameoverscreen", &C::gameoverscreen)
        .field("PauseScreen", &C::PauseScreen)
        .field("ui", &C::ui)
        .field("lives", &C::lives)
        .field("Score", &C::Score)
        .field("num", &C::num)
        .field("Honey", &C::Honey)
        .field("Honey1", &C::Honey1)
        .field("Honey2", &C::Honey2)
        .field("Honey3", &C::Honey3)
        .field("GameStarted", &C::GameStarted)
        .field("onetime", &C::onetime)
        .field("count_o", &C::count_o)
        .field("count_t", &C::count_t)
        .field("count_h", &C::count_h)
        .field("mainscore", &C::mainscore)
        .field("Highsc", &C::Highsc)
        .field("TimerBar", &C::TimerBar)
        .field("MaxTime", &C::MaxTime)
        .field("TimeLeft", &C::TimeLeft);
    // The letters and the rows must keep the same order, as the registered name is built from
    // both: r = 1 and i = 4 give "Thoney5", bound to kTens[4].
    const char places[] = {'O', 'T', 'H'};
    const std::array<JarField, 9>* rows[] = {&kOnes, &kTens, &kHundreds};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 9; ++i)
            d.field(std::string(1, places[r]) + "honey" + std::to_string(i + 1), (*rows[r])[size_t(i)]);
    // The scene's buttons call these operations by name, and schedule uses two of them, so the
    // strings must match those used there.
    d.op("once", &C::once)
        .op("tens", &C::tens)
        .op("hundreds", &C::hundreds)
        .op("Submit", &C::Submit)
        .op("PauseGame", &C::PauseGame)
        .op("Resume", &C::Resume)
        .op("RestartLevel", &C::RestartLevel)
        .op("HomeButton", &C::HomeButton)
        .op("HowToPlayBut", &C::HowToPlayBut)
        .op("Play", &C::Play)
        .op("stopanim", &C::stopanim)
        .op("StartGame", &C::StartGame)
        .op("Restart", &C::Restart)
        .op("GameOver", &C::GameOver);
}

}  // namespace placevalue
