#pragma once
// Keeps the train in view: the camera's node follows its target along x, `offsetX` ahead of it. Whatever
// hangs below the camera (the train level's landscape) goes along.

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace fractions {

class TrainCameraFollow : public eng::Script<TrainCameraFollow> {
public:
    eng::Ref<eng::Node> target;
    float offsetX = 0;

    void update(float dt) override;

    static void describe(eng::Describe<TrainCameraFollow>& d) {
        d.name("TrainCameraFollow")
            .field("target", &TrainCameraFollow::target)
            .field("offsetX", &TrainCameraFollow::offsetX);
    }
};

}  // namespace fractions
