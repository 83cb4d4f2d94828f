#pragma once
// Level 1's controller: play, the wall schedule, pause and resume, the completion panel and the ways out.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

namespace fractions {

class ControllerScript : public eng::Script<ControllerScript> {
public:
    static eng::Ref<ControllerScript> cs;

    std::vector<eng::Ref<eng::Node>> allFractions;  // the wall templates
    eng::Ref<eng::Node> spawnPos;                   // new walls appear here, beside it under its parent
    eng::Ref<eng::Node> Eagle;
    eng::Ref<eng::Node> cmpltionPanel;  // hidden and at scale 0 until the game ends
    eng::Ref<eng::Node> blastPrefab;
    eng::Ref<eng::Node> currBomb;  // the bomb that last fell into its wall
    eng::Ref<eng::ui::Label> ScoreDisplaytxt;
    float currTimeScale = 1;  // what resume returns to
    bool isAnswered = false;  // a wrong answer was given; never reset in the scene

    void start() override;

    void OnClickPlayButton();
    void SpawnFractionwall();
    void CancelInvokingWalls();
    void OnClickPauseButton();
    void OnClickUnPauseButton();
    void OnclickRestartHomeButton(int buildNo);
    void QuitApplication();
    void EnableCompletionPanel();

    static void describe(eng::Describe<ControllerScript>& d) {
        d.name("ControllerScript")
            .field("allFractions", &ControllerScript::allFractions)
            .field("spawnPos", &ControllerScript::spawnPos)
            .field("Eagle", &ControllerScript::Eagle)
            .field("cmpltionPanel", &ControllerScript::cmpltionPanel)
            .field("blastPrefab", &ControllerScript::blastPrefab)
            .field("currBomb", &ControllerScript::currBomb)
            .field("ScoreDisplaytxt", &ControllerScript::ScoreDisplaytxt)
            .field("currTimeScale", &ControllerScript::currTimeScale)
            .field("isAnswered", &ControllerScript::isAnswered)
            .op("OnClickPlayButton", &ControllerScript::OnClickPlayButton)
            .op("SpawnFractionwall", &ControllerScript::SpawnFractionwall)
            .op("CancelInvokingWalls", &ControllerScript::CancelInvokingWalls)
            .op("OnClickPauseButton", &ControllerScript::OnClickPauseButton)
            .op("OnClickUnPauseButton", &ControllerScript::OnClickUnPauseButton)
            .op("OnclickRestartHomeButton", &ControllerScript::OnclickRestartHomeButton)
            .op("QuitApplication", &ControllerScript::QuitApplication)
            .op("EnableCompletionPanel", &ControllerScript::EnableCompletionPanel);
    }

private:
    bool played_ = false;
};

}  // namespace fractions
