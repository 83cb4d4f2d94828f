#pragma once
// A scrolling background. In level 1 it loops: past `maxValue` it jumps back to where it began. In level 2
// two of them leapfrog: whenever one reaches the window, the other is placed right after it and its three
// questions are renewed.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"

namespace fractions {

class BgMovementScript : public eng::Script<BgMovementScript> {
public:
    eng::Vec3 initPos;
    float speed = 5;
    float maxValue = 0;
    eng::Ref<eng::Node> bg1;
    eng::Ref<eng::Node> bg2;
    std::vector<eng::Ref<eng::Node>> gapsBg1;
    std::vector<eng::Ref<eng::Node>> gapsBg2;

    void start() override;
    void update(float dt) override;

    // The guard that keeps both backgrounds from leapfrogging twice in a row.
    eng::Routine IncreaseCounter();
    // Hides the bridges lying on a background, so its gaps are open again.
    void DisableGaps(const std::vector<eng::Ref<eng::Node>>& bridges);

    static void describe(eng::Describe<BgMovementScript>& d) {
        d.name("BgMovementScript")
            .field("initPos", &BgMovementScript::initPos)
            .field("speed", &BgMovementScript::speed)
            .field("maxValue", &BgMovementScript::maxValue)
            .field("bg1", &BgMovementScript::bg1)
            .field("bg2", &BgMovementScript::bg2)
            .field("gapsBg1", &BgMovementScript::gapsBg1)
            .field("gapsBg2", &BgMovementScript::gapsBg2)
            .op("IncreaseCounter", &BgMovementScript::IncreaseCounter);
    }

private:
    bool leapfrogScene() const;
    void leapfrog();
    // Whether the background takes its step this frame.
    bool due(eng::Node* bg);
    // Whether the background came down through the window's top since its last step.
    bool& armedFlag(eng::Node* bg);

    bool passArmed_ = false;  // for this script's own node
    bool armed1_ = false;     // for backgrounds without a script of their own
    bool armed2_ = false;
};

}  // namespace fractions
