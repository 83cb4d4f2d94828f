#pragma once
// Keeps the circling snake in the water under the lily pads, so that it never hides a leaf's number, and
// lifts it over them while it is on its way to eat the frog and back.

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace skipcounting {

class SnakeLayer : public eng::Script<SnakeLayer> {
public:
    eng::Ref<eng::Node> leaves;  // the number line, a sibling of the snake

    void update(float dt) override;

    static void describe(eng::Describe<SnakeLayer>& d) {
        d.name("SnakeLayer").field("leaves", &SnakeLayer::leaves);
    }
};

}  // namespace skipcounting
