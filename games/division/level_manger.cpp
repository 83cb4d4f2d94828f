/*
 * Runs one division question from start to verdict. start draws n and m, places n sheep and a set
 * of m farms, and resets the timer; update then counts sheep by tag each frame, refreshes the
 * labels and charges a point and a life for each run-out. Submit, pressed or called by the timer,
 * compares those counts with n / m and n % m, opens a result panel and stops the time scale. Retry
 * lays out the same question again, while Next and Restart reload the scene.
 */
#include "games/division/level_manger.h"

#include "games/division/sheep_music.h"
#include "games/division/store_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/input_state.h"
#include "platform/kit/record.h"
#include "platform/kit/stored_score.h"

namespace division {

eng::Ref<LevelManger> LevelManger::cs;

namespace {
// The music's levels while the scene's own sound plays over it, and afterwards.
constexpr float kQuietFirst = 0.05f, kQuietSecond = 0.01f;
constexpr float kNormalFirst = 0.35f, kNormalSecond = 0.12f;
constexpr float kTimer = 30;

bool shown(const eng::Ref<eng::Node>& n) { return n && n->activeSelf(); }
void show(const eng::Ref<eng::Node>& n, bool on) {
    if (n) n->setActive(on);
}
}  // namespace

void LevelManger::start() {
    cs = this;
    audObj = findWithTag("Music");
    audObj2 = musicSources(audObj.get());

    life = 3;
    TimeLeft = kTimer;
    timePoint = 3;
    time().setScale(1);
    show(correctScreen, false);
    show(incorrectScreen, false);
    show(pauseScreen, false);

    m = random().range(2, 7);
    // The bound for n grows with m but is capped: m = 3 gives 28, while m = 4 would give 37 and
    // gets 31. Drawing from m upwards keeps n / m at least 1, so a right answer never has empty
    // farms.
    maxi = 9 * m > 29 ? 31 : 9 * m + 1;
    n = random().range(m, maxi);
    if (spawnPoint1) pos1 = spawnPoint1->position();
    if (spawnPoint2) pos2 = spawnPoint2->position();
    spawnManySheeps(n);
    spawnFarms(m);

    o = n;
    setLabel(sheepText, "Number Of Sheep: " + std::to_string(n));
    setLabel(farmText, "Number Of Farms: " + std::to_string(m));
    setLabel(sheepLeft, "Sheep Left: " + std::to_string(o));
    setLabel(divText, emptyDivision());

    bgAud = node().get<eng::AudioSource>();
    // The flag marks that bgAud has had its turn: the first start finds 0, lets it sound over
    // quiet music and stores 1, and later starts mute it. MainMenu::start removes the key, so a
    // visit to the menu brings the sound back.
    if (prefs().getInt(keys::kBgAudio, 0) == 1) {
        if (bgAud) bgAud->setMute(true);
        setVolumes(kNormalFirst, kNormalSecond);
    } else {
        if (bgAud) bgAud->setMute(false);
        prefs().setInt(keys::kBgAudio, 1);
        setVolumes(kQuietFirst, kQuietSecond);
    }
    // One routine per scene start brings the music back to its level once the scene's own sound is over.
    startRoutine(AudReset());
    lifeMin();
}

std::string LevelManger::emptyDivision() const {
    return std::to_string(n) + " \u00f7 " + std::to_string(m) + " =  \nRemainder =  ";
}

bool LevelManger::panelShown() const {
    return shown(pauseScreen) || shown(correctScreen) || shown(incorrectScreen);
}

int LevelManger::penned(int k) const {
    return int(engine().countWithTag("SheepEntered" + std::to_string(k)));
}

void LevelManger::update(float dt) {
    o = int(engine().countWithTag("Sheep"));
    setLabel(sheepLeft, "Sheep Left: " + std::to_string(o));

    if (engine().input().keyPressed(eng::Key::Back)) {
        if (!shown(pauseScreen) && !shown(correctScreen) && !shown(incorrectScreen))
            Pause();
        else if (shown(pauseScreen))
            Resume();
    }

    if (m >= 1 && m <= 6) {
        const int c1 = penned(1);
        // A first farm without sheep rules out equality at once, and the loop stops at the first
        // farm that differs. For 17 / 5 the quotient shows only with 3 sheep in each farm and 2
        // outside; 2 in each with 7 outside is equal too, but leaves the label unsolved.
        bool same = c1 != 0;
        for (int k = 2; k <= m && same; ++k) same = penned(k) == c1;
        equal = same;
        if (same && c1 == n / m && o == n % m)
            setLabel(divText, std::to_string(n) + " \u00f7 " + std::to_string(m) + " = " +
                                  std::to_string(n / m) + "\nRemainder = " + std::to_string(n % m));
        else
            setLabel(divText, emptyDivision());
    }

    if (TimeLeft > 0) {
        TimeLeft -= dt;
        if (TimerBar) TimerBar->setFillAmount(TimeLeft / kTimer);
        setLabel(timePointText, "+ " + std::to_string(timePoint));
    } else if (!panelShown()) {
        // A run-out due as a panel comes up waits for play to go on: nothing behind a panel costs a life.
        TimeLeft = kTimer;
        timePoint -= 1;
        life -= 1;
        if (IncoAudio)
            if (auto* s = IncoAudio->get<eng::AudioSource>()) s->play();
        lifeMin();
    }

    // The third run-out, or one that takes the last life, judges the field as it stands, once.
    if ((timePoint <= 0 || life <= 0) && !timedOutJudged_ && !panelShown()) {
        // Retry leaves timePoint and life as they are, so after a third run-out the condition
        // above would hold again once play goes on; this flag keeps the timer from submitting a
        // second time.
        timedOutJudged_ = true;
        Submit();
    }
}

void LevelManger::Submit() {
    // A shown panel means the answer is judged already (or play is paused): nothing to score twice.
    if (panelShown() || leaving_) return;
    const std::string full = std::to_string(n) + " \u00f7 " + std::to_string(m) + " = " +
                             std::to_string(n / m) + " \n With a remainder of  " + std::to_string(n % m);
    setLabel(correctDivision, full);
    setLabel(incoCorrectDivision, full);
    if (m < 2 || m > 6) return;

    const int c1 = penned(1);
    bool same = c1 != 0;
    for (int k = 2; k <= m && same; ++k) same = penned(k) == c1;
    equal = same;
    // The sheep outside are counted as they stand now, not as the last frame saw them.
    o = int(engine().countWithTag("Sheep"));
    const bool right = same && c1 == n / m && o == n % m;

    if (right) {
        show(correctScreen, true);
        // The prize passed on is timePoint: 3 at the start of the question, less one for each
        // run-out, so a right answer after one run-out earns 2.
        const int score = eng::kit::addToScore(eng::kit::storedScore(prefs(), keys::kScore), timePoint);
        prefs().setInt(keys::kScore, score);
        if (score >= eng::kit::storedScore(prefs(), keys::kHighscore))
            prefs().setInt(keys::kHighscore, score);
        setLabel(correctHS, "Highscore: " + std::to_string(eng::kit::storedScore(prefs(), keys::kHighscore)));
        setLabel(correctS, "Your Score: " + std::to_string(eng::kit::storedScore(prefs(), keys::kScore)));
    } else {
        // lifeMin has to follow the loss, as it picks which of again and restart the panel offers.
        life -= 1;
        lifeMin();
        show(incorrectScreen, true);
        setLabel(incorrectHS,
                 "Highscore: " + std::to_string(eng::kit::storedScore(prefs(), keys::kHighscore)));
        setLabel(incorrectS, "Your Score: " + std::to_string(eng::kit::storedScore(prefs(), keys::kScore)));
    }
    std::string given;
    for (int k = 1; k <= m; ++k) given += (k > 1 ? ", " : "") + std::to_string(penned(k));
    eng::kit::recordAnswer(engine(), {.game = "division",
                                      .question = std::to_string(n) + " \u00f7 " + std::to_string(m),
                                      .answer = given + "; " + std::to_string(o) + " left",
                                      .right = right,
                                      .score = eng::kit::storedScore(prefs(), keys::kScore)});
    // Stays at 0 until Retry or the next start sets it back to 1.
    time().setScale(0);
}

// Shows as many of H1 to H3 as there are lives, H1 going first: life 2 leaves H2 and H3. again
// needs a life left, otherwise restart takes its place; a life below zero, possible when a run-out
// and the Submit after it both take one, reads like zero.
void LevelManger::lifeMin() {
    if (life > 3) return;
    show(H1, life >= 3);
    show(H2, life >= 2);
    show(H3, life >= 1);
    show(again, life >= 1);
    show(restart, life <= 0);
}

void LevelManger::Retry() {
    if (!shown(incorrectScreen) || life <= 0 || leaving_) return;
    time().setScale(1);
    show(incorrectScreen, false);
    if (eng::Node* farm = findWithTag("Farm")) destroy(farm);
    for (eng::Node* s : engine().findAllWithTag("Sheep")) destroy(s);
    // Penned sheep carry their farm's tag instead of the plain one, so all six tags are cleared
    // too; otherwise old sheep would be counted with the new.
    for (int k = 1; k <= 6; ++k)
        for (eng::Node* s : engine().findAllWithTag("SheepEntered" + std::to_string(k))) destroy(s);
    spawnManySheeps(n);
    spawnFarms(m);
    setLabel(sheepText, "Number Of Sheep: " + std::to_string(n));
    setLabel(farmText, "Number Of Farms: " + std::to_string(m));
}

void LevelManger::Next() {
    if (leaving_) return;
    leaving_ = true;
    scenes().load(scenes().currentName());
}

void LevelManger::Restart() {
    if (leaving_) return;
    leaving_ = true;
    scenes().load(scenes().currentName());
    prefs().setInt(keys::kScore, 0);
    musicDo(&eng::AudioSource::play);
}

void LevelManger::MainMenu() {
    if (leaving_) return;
    leaving_ = true;
    scenes().load("SheepMainMenu");
    musicDo(&eng::AudioSource::play);
}

void LevelManger::Pause() {
    if (panelShown() || leaving_) return;
    show(pauseScreen, true);
    time().setScale(0);
    musicDo(&eng::AudioSource::pause);
    if (bgAud) bgAud->pause();
}

void LevelManger::Resume() {
    if (!shown(pauseScreen) || leaving_) return;
    show(pauseScreen, false);
    time().setScale(1);
    // Carried on from where they stopped, not started again.
    musicDo(&eng::AudioSource::unPause);
    if (bgAud) bgAud->unPause();
}

// Splits the flock over the two spawn points, the odd sheep going to the second: 17 gives 8 at
// pos1 and 9 at pos2, each row stepping 0.22 along x.
void LevelManger::spawnManySheeps(int count) {
    const int first = count / 2;
    for (int k = 0; k < first; ++k) spawnSheep(pos1 + eng::Vec3{0.22f * float(k), 0, 0});
    for (int k = 0; k < count - first; ++k) spawnSheep(pos2 + eng::Vec3{0.22f * float(k), 0, 0});
}

void LevelManger::spawnSheep(eng::Vec3 pos) {
    if (sheep) instantiate(*sheep, pos, eng::Quat::euler(0, 90, 0));
}

void LevelManger::spawnFarms(int count) {
    struct Set {
        const eng::Ref<eng::Node>* farm;
        float x;
    };
    const Set sets[] = {{&farm2, 0}, {&farm3, -0.37f}, {&farm4, -0.9f}, {&farm5, -1.26f}, {&farm6, -1.77f}};
    if (count < 2 || count > 6) return;
    const Set& s = sets[count - 2];
    if (*s.farm) instantiate(**s.farm, {s.x, 0.019f, -1.89f}, eng::Quat::euler(0, 180, 0));
}

eng::Routine LevelManger::AudReset() {
    co_await eng::wait(9);
    setVolumes(kNormalFirst, kNormalSecond);
}

void LevelManger::setVolumes(float first, float second) {
    if (audObj2.size() < 2) return;
    if (audObj2[0]) audObj2[0]->setVolume(first);
    if (audObj2[1]) audObj2[1]->setVolume(second);
}

// Applies one AudioSource member function to the first two music sources; with fewer than two in
// the list it does nothing, as setVolumes does.
void LevelManger::musicDo(void (eng::AudioSource::*action)()) {
    if (audObj2.size() < 2) return;
    for (size_t i = 0; i < 2; ++i)
        if (audObj2[i]) (audObj2[i].get()->*action)();
}

// update calls this every frame, so the text is assigned only when it differs.
void LevelManger::setLabel(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

}  // namespace division
