#pragma once
// The UFO level played through the harness: the real scene, its buttons and aliens, game time.

#include <functional>
#include <string>
#include <vector>

#include "games/fractions/ufo_script.h"
#include "platform/core/engine.h"
#include "tests/harness/harness.h"

namespace fractions::test {

class UfoLevel {
public:
    UfoLevel();

    eng::test::TestApp app;
    eng::Engine& engine() { return app.engine(); }

    // Loads the level, rigs the UFO templates drawn (by index) when asked, presses play and runs frames
    // until the first UFO has arrived (its script has run).
    void play(const std::vector<double>& templates = {});
    // The UFO now on screen, or null.
    UFOScript* ufo();
    // Runs frames until the current UFO is a new one (not `old`), and notes its arrival; false after
    // `maxSeconds`.
    bool waitForNextUfo(const UFOScript* old, double maxSeconds = 10);
    bool waitFor(const std::function<bool()>& done, double maxSeconds);
    // Alien k (from 0) of the current UFO.
    eng::Node* alien(size_t k);
    // Indices of the current UFO's aliens tagged "correct" or not.
    std::vector<size_t> aliens(bool correct);
    // Presses the alien where it is on screen.
    void tapAlien(size_t k);
    // Waits until the aliens are out, taps three right ones and waits until the UFO takes off (the game
    // clock then is `takeOff`).
    void boardThree();
    double takeOff = 0;

    // Runs frames until `t` game seconds have passed since `from` (the arrival unless given).
    void at(double t);
    void at(double t, double from);
    double arrival = 0;  // game clock when the current UFO arrived
    double now() { return engine().time().now(); }

    int field(const char* name);
    float timeScale() { return engine().time().scale(); }
    float scaleOf(std::string_view query);
};

}  // namespace fractions::test
