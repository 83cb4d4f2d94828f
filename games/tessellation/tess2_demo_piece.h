#pragma once
// On the how-to-play screen: a piece that slides out of its strip onto the place it fits, rests there and
// starts again, so the screen shows what a drag does rather than telling it.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace tessellation {

class Tess2DemoPiece : public eng::Script<Tess2DemoPiece> {
public:
    eng::Vec2 from;  // anchored positions: in the strip, and on the place
    eng::Vec2 to;
    float waitSeconds = 0.6f;  // in the strip, before each slide
    float moveSeconds = 1.2f;
    float restSeconds = 1.2f;  // on the place

    // Each time the screen opens, the slide starts from the strip.
    void onEnable() override { clock_ = 0; }
    void update(float dt) override;

    static void describe(eng::Describe<Tess2DemoPiece>& d) {
        d.name("Tess2DemoPiece").field("from", &Tess2DemoPiece::from).field("to", &Tess2DemoPiece::to);
    }

private:
    float clock_ = 0;
};

}  // namespace tessellation
