#include "games/tessellation/tess2_level_manager.h"

#include <algorithm>
#include <string>

#include "games/tessellation/store_keys.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/input/input_router.h"
#include "platform/kit/record.h"
#include "platform/kit/stored_score.h"
#include "platform/services/preferences.h"

namespace tessellation {

namespace {
// The place count of each level template, by its index in Levels.
constexpr int kPlaces[10] = {9, 8, 8, 11, 9, 13, 8, 12, 8, 7};
constexpr float kDim = 0.32f;
constexpr int kMostLives = 3;
}  // namespace

void Tess2LevelManager::start() {
    time().setScale(1);
    lifeHandler();
    TimeLeft = kBarSeconds;
    timePoint = 3;
    setActive(correctScreen, false);
    setActive(incorrectScreen, false);
    setActive(pauseScreen, false);
    eng::Node* music = findWithTag("Music");
    audObj = music ? music->get<eng::AudioSource>() : nullptr;
    spawnLevel();
}

void Tess2LevelManager::update(float dt) {
    const bool paused = active(pauseScreen);
    if (eng::input(engine()).keyPressed(eng::Key::Back)) {
        if (!paused && !resultShown())
            Pause();
        else if (paused)
            Resume();
    }

    // A screen stops the game: a bar that ran out in the frame before a Submit or a pause costs nothing
    // behind the screen (a won level lost no life), and a paused one costs its life when play goes on.
    if (resultShown() || active(pauseScreen)) return;

    if (TimeLeft > 0) {
        TimeLeft -= dt;
        showTimer();
    } else {
        TimeLeft = kBarSeconds;
        timePoint -= 1;
        prefs().setInt(keys::kLife, std::max(eng::kit::storedLives(prefs(), keys::kLife, kMostLives) - 1, 0));
        if (IncoAudio) IncoAudio->play();
        lifeMin();
        // Shown at once: when this run-out ends the level, the screen stops the timer from this frame on,
        // and the bar and label under it must not keep the moment before ("+ 1", an empty bar).
        showTimer();
    }

    // The end of a level run out of time or lives comes once: the screen it shows stops the timer, and
    // nothing here runs again until a button leaves it.
    if (timePoint <= 0 || eng::kit::storedLives(prefs(), keys::kLife, kMostLives) <= 0) {
        eng::kit::recordAnswer(engine(), {.game = "tessellation",
                                          .level = temp + 1,
                                          .question = "fill " + std::to_string(numberOfPlaces) + " places",
                                          .answer = "time ran out",
                                          .score = eng::kit::storedScore(prefs(), keys::kScore)});
        explain("The time ran out.");
        incorrect();
    }
}

void Tess2LevelManager::showTimer() {
    if (TimerBar) TimerBar->setFillAmount(TimeLeft / kBarSeconds);
    if (timePointText) timePointText->text = "+ " + std::to_string(timePoint);
}

void Tess2LevelManager::submit() {
    if (resultShown() || active(pauseScreen)) return;
    atPlaceGO.clear();
    for (eng::Node* n : engine().findAllWithTag("atPlace")) atPlaceGO.push_back(n);
    eng::kit::recordAnswer(
        engine(), {.game = "tessellation",
                   .level = temp + 1,
                   .question = "fill " + std::to_string(numberOfPlaces) + " places",
                   .answer = std::to_string(atPlaceGO.size()) + " filled",
                   .right = int(atPlaceGO.size()) == numberOfPlaces,
                   .score = eng::kit::addToScore(eng::kit::storedScore(prefs(), keys::kScore),
                                                 int(atPlaceGO.size()) == numberOfPlaces ? timePoint : 0)});
    const int empty = numberOfPlaces - int(atPlaceGO.size());
    if (empty == 0) {
        correct();
        return;
    }
    // A place only ever takes a shape that fits it, so what is missing is always shapes.
    explain(empty == 1 ? "1 place is still empty." : std::to_string(empty) + " places are still empty.");
    incorrect();
}

void Tess2LevelManager::Pause() {
    if (resultShown()) return;
    setActive(pauseScreen, true);
    time().setScale(0);
    if (audObj) audObj->pause();
}

void Tess2LevelManager::Resume() {
    setActive(pauseScreen, false);
    time().setScale(1);
    // The music goes on from where it was paused.
    if (audObj) audObj->unPause();
}

void Tess2LevelManager::Next() { scenes().load(scenes().currentName()); }

void Tess2LevelManager::TryAgain() {
    time().setScale(1);
    setActive(incorrectScreen, false);
}

void Tess2LevelManager::MainMenu() {
    scenes().load("Tess2Menu");
    playMusic();
}

void Tess2LevelManager::Restart() {
    playMusic();
    prefs().setInt(keys::kLife, 3);
    scenes().load(scenes().currentName());
}

void Tess2LevelManager::playMusic() {
    if (!audObj || audObj->isPlaying()) return;
    audObj->unPause();
    if (!audObj->isPlaying()) audObj->play();
}

void Tess2LevelManager::spawnLevel() {
    if (Levels.empty()) return;
    temp = RREx(0, int(Levels.size()), 0);
    prefs().setInt(keys::kLevelExclusion, temp);
    if (eng::Node* level = Levels[size_t(temp)].get()) instantiate(*level, {0, 0, 0}, eng::Quat{});
    if (temp <= 9) numberOfPlaces = kPlaces[temp];
}

void Tess2LevelManager::correct() {
    setActive(correctScreen, true);
    const int score = eng::kit::addToScore(eng::kit::storedScore(prefs(), keys::kScore), timePoint);
    prefs().setInt(keys::kScore, score);
    if (score >= eng::kit::storedScore(prefs(), keys::kHighscore)) prefs().setInt(keys::kHighscore, score);
    if (correctHS)
        correctHS->text = "Highscore: " + std::to_string(eng::kit::storedScore(prefs(), keys::kHighscore));
    if (correctS)
        correctS->text = "Your Score: " + std::to_string(eng::kit::storedScore(prefs(), keys::kScore));
    time().setScale(0);
}

void Tess2LevelManager::incorrect() {
    // A life is never taken twice over: when the timer took the last one, the lives stay at 0.
    const int lives = eng::kit::storedLives(prefs(), keys::kLife, kMostLives);
    if (lives > 0) prefs().setInt(keys::kLife, lives - 1);
    lifeMin();
    setActive(incorrectScreen, true);
    if (incorrectHS)
        incorrectHS->text = "Highscore: " + std::to_string(eng::kit::storedScore(prefs(), keys::kHighscore));
    if (incorrectS)
        incorrectS->text = "Your Score: " + std::to_string(eng::kit::storedScore(prefs(), keys::kScore));
    time().setScale(0);
}

void Tess2LevelManager::lifeHandler() {
    const int lives = eng::kit::storedLives(prefs(), keys::kLife, kMostLives);
    if (lives > 3) return;
    eng::Color colour = H1 && H1->get<eng::ui::Image>() ? H1->get<eng::ui::Image>()->color : eng::Color{};
    const eng::Ref<eng::Node>* hearts[3] = {&H1, &H2, &H3};
    // Lives 3: all full; 2: the first dim; 1: the first two dim; 0 or less: all dim.
    for (int h = 0; h < 3; ++h) {
        eng::Node* heart = hearts[h]->get();
        eng::ui::Image* image = heart ? heart->get<eng::ui::Image>() : nullptr;
        if (!image) continue;
        eng::Color c = colour;
        c.a = h < 3 - lives ? kDim : 1;
        image->color = c;
    }
    setActive(again, lives > 0);
    setActive(restart, lives <= 0);
}

void Tess2LevelManager::lifeMin() {
    lifeHandler();
    const int lives = eng::kit::storedLives(prefs(), keys::kLife, kMostLives);
    if (lives > 3) return;
    setActive(again, lives > 0);
    setActive(restart, lives <= 0);
}

int Tess2LevelManager::RREx(int i, int j, int /*k*/) { return random().range(i, j); }

}  // namespace tessellation
