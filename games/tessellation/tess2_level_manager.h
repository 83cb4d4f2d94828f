/*
 * Carries one round from start to a result screen. The start method draws a level, then update
 * spends a time point and a stored life each time the bar empties, while submit compares the nodes
 * tagged atPlace with numberOfPlaces and ends in correct or incorrect. Both of those set the time
 * scale to 0, and resultShown keeps update, submit and Pause from acting until a button leaves the
 * screen. Lives and score sit in the store, so they carry over the scene reload done by Next.
 */
#pragma once
// The play scene's manager: draws one level template a load, runs the 65-second timer and its time points,
// keeps lives, score and best score in the store, and shows the result and pause screens.

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace tessellation {

class Tess2LevelManager : public eng::Script<Tess2LevelManager> {
public:
    static constexpr float kBarSeconds = 65;

    std::vector<eng::Ref<eng::Node>> atPlaceGO;
    // Comes from a table indexed by temp, not from counting the spawned nodes, so a template whose
    // places change needs its table entry changed too. With 8 places, 8 filled wins and 7 does
    // not.
    int numberOfPlaces = 0;
    int temp = 0;
    eng::Ref<eng::Node> H1, H2, H3;
    eng::Ref<eng::ui::Label> timePointText;
    // Starts at 3, loses one per emptied bar, and is also what correct adds to the score: a level
    // solved during the second bar adds 2.
    int timePoint = 0;
    eng::Ref<eng::ui::Image> TimerBar;
    float TimeLeft = 0;
    eng::Ref<eng::Node> pauseScreen;
    // lifeHandler shows this one while lives remain and restart at 0, so the two are never offered
    // together.
    eng::Ref<eng::Node> again;
    eng::Ref<eng::Node> restart;
    eng::Ref<eng::Node> correctScreen;
    eng::Ref<eng::Node> incorrectScreen;
    eng::Ref<eng::ui::Label> correctHS, correctS;
    eng::Ref<eng::ui::Label> incorrectHS, incorrectS;
    eng::Ref<eng::ui::Label> incorrectWhy;  // why the level is not won, under "Not quite!"
    eng::Ref<eng::AudioSource> IncoAudio;
    eng::Ref<eng::AudioSource> audObj;
    eng::Ref<eng::AudioSource> insAudio;
    std::vector<eng::Ref<eng::Node>> Levels;

    void start() override;
    void update(float dt) override;

    void submit();
    void Pause();
    void Resume();
    void Next();
    void TryAgain();
    void MainMenu();
    void Restart();
    void spawnLevel();
    void correct();
    void incorrect();
    void lifeHandler();
    void lifeMin();
    int RREx(int i, int j, int k);

    static void describe(eng::Describe<Tess2LevelManager>& d) {
        using M = Tess2LevelManager;
        d.name("Tess2LevelManager")
            .field("atPlaceGO", &M::atPlaceGO)
            .field("numberOfPlaces", &M::numberOfPlaces)
            .field("temp", &M::temp)
            .field("H1", &M::H1)
            .field("H2", &M::H2)
            .field("H3", &M::H3)
            .field("timePointText", &M::timePointText)
            .field("timePoint", &M::timePoint)
            .field("TimerBar", &M::TimerBar)
            .field("TimeLeft", &M::TimeLeft)
            .field("pauseScreen", &M::pauseScreen)
            .field("again", &M::again)
            .field("restart", &M::restart)
            .field("correctScreen", &M::correctScreen)
            .field("incorrectScreen", &M::incorrectScreen)
            .field("correctHS", &M::correctHS)
            .field("correctS", &M::correctS)
            .field("incorrectHS", &M::incorrectHS)
            .field("incorrectS", &M::incorrectS)
            .field("incorrectWhy", &M::incorrectWhy)
            .field("IncoAudio", &M::IncoAudio)
            .field("audObj", &M::audObj)
            .field("insAudio", &M::insAudio)
            .field("Levels", &M::Levels)
            .op("submit", &M::submit)
            .op("Pause", &M::Pause)
            .op("Resume", &M::Resume)
            .op("Next", &M::Next)
            .op("TryAgain", &M::TryAgain)
            .op("MainMenu", &M::MainMenu)
            .op("Restart", &M::Restart)
            .op("spawnLevel", &M::spawnLevel)
            .op("correct", &M::correct)
            .op("incorrect", &M::incorrect)
            .op("lifeHandler", &M::lifeHandler)
            .op("lifeMin", &M::lifeMin);
    }

private:
    bool active(const eng::Ref<eng::Node>& n) const { return n && n->activeSelf(); }
    bool resultShown() const { return active(correctScreen) || active(incorrectScreen); }
    void setActive(const eng::Ref<eng::Node>& n, bool on) {
        if (n) n->setActive(on);
    }
    void playMusic();
    void showTimer();
    // incorrect leaves this text alone, so a caller sets the reason first or the screen shows the
    // previous one.
    void explain(const std::string& why) {
        if (incorrectWhy) incorrectWhy->text = why;
    }
};

}  // namespace tessellation
