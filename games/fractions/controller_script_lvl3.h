#pragma once
// Level 3's controller: play, pause and resume with their buttons, the lives, the next UFO and the ways out.

#include <vector>

#include "games/fractions/ufo_script.h"
#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace fractions {

class ControllerScriptLvl3 : public eng::Script<ControllerScriptLvl3> {
public:
    static eng::Ref<ControllerScriptLvl3> cs;

    eng::Ref<eng::Node> targetPos;  // the boarding spot a tapped alien jumps to
    eng::Ref<eng::Node> UFOspawnPos;
    eng::Ref<eng::Node> UFOMovePos;  // where a UFO lands
    eng::Ref<eng::Node> bgImage;     // the parent of every UFO and its alien group
    eng::Ref<eng::Node> playButton;
    eng::Ref<eng::Node> pauseButton;              // at scale 0 until play
    eng::Ref<eng::Node> unPausebutton;            // at scale 0 except while paused
    eng::Ref<eng::Node> HomeButton;               // shown before play and while paused
    eng::Ref<eng::Node> gameOverPanel;            // at scale 0 until the game ends
    eng::Ref<UFOScript> currUFO;                  // the UFO now on screen; set by the UFO itself
    std::vector<eng::Ref<eng::Node>> UFOPrefabs;  // with two or more, the last one is never picked
    std::vector<eng::Ref<eng::Node>> alienLives;  // the three life icons

    void start() override;

    void OnClickPlaybutton();
    void OnClickPausebutton();
    void OnClickUnPausebutton();
    void OnclickHomebutton();
    void OnclickRestartbutton();
    void DisplayUFO();
    void ReduceLives(int no);
    // At game over the pause button goes at once: the panel's shade would take its taps.
    void dropPauseButton() { setButtonNow(pauseButton, 0); }

    static void describe(eng::Describe<ControllerScriptLvl3>& d) {
        d.name("ControllerScriptLvl3")
            .field("cs", &ControllerScriptLvl3::cs)
            .field("targetPos", &ControllerScriptLvl3::targetPos)
            .field("UFOspawnPos", &ControllerScriptLvl3::UFOspawnPos)
            .field("UFOMovePos", &ControllerScriptLvl3::UFOMovePos)
            .field("bgImage", &ControllerScriptLvl3::bgImage)
            .field("playButton", &ControllerScriptLvl3::playButton)
            .field("pauseButton", &ControllerScriptLvl3::pauseButton)
            .field("unPausebutton", &ControllerScriptLvl3::unPausebutton)
            .field("HomeButton", &ControllerScriptLvl3::HomeButton)
            .field("gameOverPanel", &ControllerScriptLvl3::gameOverPanel)
            .field("currUFO", &ControllerScriptLvl3::currUFO)
            .field("UFOPrefabs", &ControllerScriptLvl3::UFOPrefabs)
            .field("alienLives", &ControllerScriptLvl3::alienLives)
            .op("OnClickPlaybutton", &ControllerScriptLvl3::OnClickPlaybutton)
            .op("OnClickPausebutton", &ControllerScriptLvl3::OnClickPausebutton)
            .op("OnClickUnPausebutton", &ControllerScriptLvl3::OnClickUnPausebutton)
            .op("OnclickHomebutton", &ControllerScriptLvl3::OnclickHomebutton)
            .op("OnclickRestartbutton", &ControllerScriptLvl3::OnclickRestartbutton)
            .op("DisplayUFO", &ControllerScriptLvl3::DisplayUFO)
            .op("ReduceLives", &ControllerScriptLvl3::ReduceLives);
    }

private:
    // The three buttons come and go with a shake; a new move first ends the one before it.
    void showButton(eng::Node* button, bool shown);
    void setButtonNow(eng::Node* button, float scale);
    void showAliens(bool shown);
    void holdSounds(bool held);
    bool played_ = false;
};

}  // namespace fractions
