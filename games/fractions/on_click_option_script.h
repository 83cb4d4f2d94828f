#pragma once
// One answer option of a train-level question. A press answers the question: the right option lays the
// bridge over the gap ahead and speeds the train on; a wrong one drops the whole question with explosions.

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"

namespace fractions {

class OnClickOptionScript : public eng::Script<OnClickOptionScript> {
public:
    eng::Ref<eng::Node> parentObj;  // the option group

    void start() override;
    void onPointerDown(const eng::PointerEvent& event) override;

    eng::Routine RightAnswer();
    eng::Routine WrongAnswer();
    eng::Routine SpeedChange();
    eng::Routine Explosions();

    static void describe(eng::Describe<OnClickOptionScript>& d) {
        d.name("OnClickOptionScript")
            .field("parentObj", &OnClickOptionScript::parentObj)
            .op("RightAnswer", &OnClickOptionScript::RightAnswer)
            .op("WrongAnswer", &OnClickOptionScript::WrongAnswer)
            .op("SpeedChange", &OnClickOptionScript::SpeedChange)
            .op("Explosions", &OnClickOptionScript::Explosions);
    }

private:
    void stopAnimation();
    void jumpForward();
    void closeQuestion();
    void blastAt(int k);
};

}  // namespace fractions
