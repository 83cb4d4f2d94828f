/*
 * Drives the UFO level through the test harness, so that tests can speak of UFOs, aliens and
 * seconds of game time. play() comes first: it loads the scene, taps the play button and notes the
 * arrival that at() counts from; waitForNextUfo() moves that mark to the next UFO. The current UFO
 * and its aliens are looked up afresh through the controller, so no pointer is kept here to a UFO
 * that may be gone.
 */
#include "tests/games/fractions/ufo_level.h"

#include <gtest/gtest.h>

#include "games/fractions/controller_script_lvl3.h"
#include "platform/ui/rect.h"
#include "tests/games/fractions/fractions_app.h"

namespace fractions::test {

UfoLevel::UfoLevel() : app(catalogue()) {}

void UfoLevel::play(const std::vector<double>& templates) {
    ASSERT_TRUE(app.load("EQFr3"));
    if (!templates.empty()) engine().random().rig(templates);
    ASSERT_TRUE(app.tap("PlayButton"));
    ASSERT_TRUE(waitFor([&] { return ufo() != nullptr; }, 1));
    arrival = now();
}

void UfoLevel::at(double t) { at(t, arrival); }

void UfoLevel::at(double t, double from) {
    // The 1e-6 absorbs rounding in the summed frame times, so no extra frame runs; the cap of
    // 36000 frames ends the loop when a pause has stopped the clock.
    for (long f = 0; now() < from + t - 1e-6; ++f) {
        ASSERT_LT(f, 60 * 600) << "the game clock stands still";
        app.frames(1);
    }
}

UFOScript* UfoLevel::ufo() {
    auto& cs = ControllerScriptLvl3::cs;
    return cs ? cs->currUFO.get() : nullptr;
}

bool UfoLevel::waitFor(const std::function<bool()>& done, double maxSeconds) {
    for (long f = 0; f < long(maxSeconds * 60); ++f) {
        if (done()) return true;
        app.frames(1);
    }
    return done();
}

bool UfoLevel::waitForNextUfo(const UFOScript* old, double maxSeconds) {
    if (!waitFor([&] { return ufo() && ufo() != old; }, maxSeconds)) return false;
    arrival = now();
    return true;
}

eng::Node* UfoLevel::alien(size_t k) {
    UFOScript* u = ufo();
    return u && k < u->aliens.size() ? u->aliens[k].get() : nullptr;
}

std::vector<size_t> UfoLevel::aliens(bool correct) {
    std::vector<size_t> out;
    UFOScript* u = ufo();
    for (size_t k = 0; u && k < u->aliens.size(); ++k)
        if (u->aliens[k] && u->aliens[k]->hasTag("correct") == correct) out.push_back(k);
    return out;
}

void UfoLevel::tapAlien(size_t k) {
    eng::Node* a = alien(k);
    ASSERT_NE(a, nullptr) << "no alien " << k;
    app.tapAt(a->get<eng::ui::Rect>()->screenRect().centre());
}

void UfoLevel::boardThree() {
    // Alien 5 is the sixth and last to come out, so once it is nearly full size the others are out
    // too.
    ASSERT_TRUE(waitFor([&] { return alien(5) && alien(5)->localScale().x > 0.99f; }, 10));
    std::vector<size_t> right = aliens(true);
    ASSERT_GE(right.size(), 3u);
    for (size_t i = 0; i < 3; ++i) tapAlien(right[i]);
    UFOScript* u = ufo();
    ASSERT_TRUE(waitFor([&] { return u->takingOff(); }, 1.1));
    takeOff = now();
}

int UfoLevel::field(const char* name) { return std::get<int>(app.fieldValue(name)); }

float UfoLevel::scaleOf(std::string_view query) {
    eng::Node* n = app.node(query);
    return n ? n->localScale().x : -1;
}

}  // namespace fractions::test
