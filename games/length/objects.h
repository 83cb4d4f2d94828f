#pragma once
// The everyday things of the play scene, with their true lengths. Each picture is drawn lying down, its
// left end at the left edge of its box and its right end at the right edge, so the box's width is the
// object's length; the box's height is its thickness.

#include <span>

#include "platform/core/math.h"

namespace length {

struct ThingToMeasure {
    const char* name;   // node name, also the picture's file name
    int cm;             // length
    float thicknessCm;  // the picture's height at the ruler's scale
    eng::Vec2 home;     // world centre at home
    bool standsUp;      // stands on end at home (turned by 90 degrees), so it is turned to lie on the ruler
};

std::span<const ThingToMeasure> thingsToMeasure();

// The demonstration's key, which slides onto the ruler by itself.
const ThingToMeasure& demonstrationKey();

}  // namespace length
