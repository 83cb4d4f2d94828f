#pragma once
// The how-to-play scene: a key lies still for six seconds, then slides onto the ruler by itself, its left
// end on 0; nine seconds after the scene opened the play scene loads. Skip loads it at once. Once the key
// lies on the ruler the hand lets go of it, so the ruler shows where the key ends, and the reading shows.

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace length {

class Length3_PlayController : public eng::Script<Length3_PlayController> {
public:
    int count = 0;  // runs of Instruction so far
    eng::Ref<eng::Node> obj;
    bool objMove = false;
    eng::Ref<eng::Node> hand;     // holds the key while it slides
    eng::Ref<eng::Node> reading;  // what the ruler shows ("6 cm"), hidden until the key lies on it

    void start() override;
    void update(float dt) override;

    void Instruction();
    void SkipButton();

    static void describe(eng::Describe<Length3_PlayController>& d) {
        using P = Length3_PlayController;
        d.name("Length3_PlayController")
            .field("count", &P::count)
            .field("obj", &P::obj)
            .field("objMove", &P::objMove)
            .field("hand", &P::hand)
            .field("reading", &P::reading)
            .op("Instruction", &P::Instruction)
            .op("SkipButton", &P::SkipButton);
    }
};

}  // namespace length
