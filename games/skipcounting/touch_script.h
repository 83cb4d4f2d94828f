#pragma once
// One on every leaf of the number line: the rules of a tap (a step, the target, or a wrong leaf and the
// snake's attack), the splash where the frog lands, and the frog's jump back after an attack.

#include <optional>
#include <string_view>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace skipcounting {

class TouchScript : public eng::Script<TouchScript> {
public:
    eng::Vec3 dir{0, 1, 0};
    static int i;
    static int value;

    void start() override;
    void onPointerDown(const eng::PointerEvent& e) override;

    // The tap rules, as a press on this leaf runs them.
    void Tap();
    void backtostart();
    void Splash();
    eng::Routine MoveSnaketoPosition();
    void resetpos();
    void SpawnParticle();

    // The number a leaf's name gives: the whole name in decimal digits, from 0 to 999; none otherwise.
    static std::optional<int> LeafNumber(std::string_view name);

    static void describe(eng::Describe<TouchScript>& d);
};

}  // namespace skipcounting
