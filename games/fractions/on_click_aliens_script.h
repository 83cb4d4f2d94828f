#pragma once
// One on every alien: a press makes it jump to the boarding spot; a right alien then floats up into the UFO,
// a wrong one jumps back to its place and costs a life.

#include "platform/core/behaviour.h"
#include "platform/core/events.h"
#include "platform/core/math.h"

namespace fractions {

class OnClickAliensScript : public eng::Script<OnClickAliensScript> {
public:
    eng::Vec2 initPos;  // the local position when the alien first came out

    void start() override;
    void onPointerDown(const eng::PointerEvent& event) override;

    void MoveUpwardsifCorrect();
    void MoveBackonWrong();

    static void describe(eng::Describe<OnClickAliensScript>& d) {
        d.name("OnClickAliensScript")
            .field("initPos", &OnClickAliensScript::initPos)
            .op("MoveUpwardsifCorrect", &OnClickAliensScript::MoveUpwardsifCorrect)
            .op("MoveBackonWrong", &OnClickAliensScript::MoveBackonWrong);
    }
};

}  // namespace fractions
