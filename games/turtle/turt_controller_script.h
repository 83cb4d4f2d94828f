#pragma once
// The play scene's controller: starts play, brings in each creature by the score band, offers its four
// names, zooms the camera in on it, speeds the creatures up and ends the game.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/node.h"
#include "platform/core/tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace turtle {

class TurtControllerScript : public eng::Script<TurtControllerScript> {
public:
    static eng::Ref<TurtControllerScript> cs;

    eng::Ref<eng::Node> parentTortoise;  // parent of the creature copies
    eng::Ref<eng::Node> parentCanvas;    // parent of the effect copies; in the world while the camera zooms
    eng::Ref<eng::Node> gameOverPanel;
    eng::Ref<eng::Node> currCaterPillar;  // the creature brought in last
    eng::Ref<eng::Node> wrongParticle;
    eng::Ref<eng::Node> correctParticle;
    eng::Ref<eng::Node> pauseButton;
    std::string caterPillarname;                   // the creature tapped last (only ever logged)
    std::string boxName;                           // the name box tapped last
    std::vector<eng::Ref<eng::Node>> tortoiseArr;  // 0-19: four bands of five; 20 on: the rest
    std::vector<std::string> answerOptions;
    std::vector<std::string> fourRandom;              // the right name first, then the wrong ones
    std::vector<eng::Ref<eng::ui::Label>> fourTexts;  // each label's parent is its name box
    bool isAnswerSelected = false;
    int rndmNo = 0;
    eng::Vec3 cameraInitPos;

    // Play was pressed in this scene (it starts play once), and the game has ended.
    bool isPlaying = false;
    bool isGameOver = false;

    void start() override;

    void OnclickPlayButton();
    void ChangeTimescale(int value);
    void SpawnRandomTortoise();
    eng::Routine Zoomincamera();
    void FindWrongOptions();
    void SwapPositions();
    void DisableBoxColliders(bool value);
    void FillNameList();
    void CheckForAnswer();
    void OnansweringCorrectly();
    void Onansweringwrongly();
    void GameOver();
    void IncreaseTurtleSpeed();

    // The current creature's name: its copy's name without the copy suffix ("" without a live creature).
    std::string rightName() const;
    // The current creature, unless it is gone or going.
    eng::Node* liveCreature() const;

    static void describe(eng::Describe<TurtControllerScript>& d) {
        using C = TurtControllerScript;
        d.name("TurtControllerScript")
            .field("parentTortoise", &C::parentTortoise)
            .field("parentCanvas", &C::parentCanvas)
            .field("gameOverPanel", &C::gameOverPanel)
            .field("currCaterPillar", &C::currCaterPillar)
            .field("wrongParticle", &C::wrongParticle)
            .field("correctParticle", &C::correctParticle)
            .field("pauseButton", &C::pauseButton)
            .field("caterPillarname", &C::caterPillarname)
            .field("boxName", &C::boxName)
            .field("tortoiseArr", &C::tortoiseArr)
            .field("fourTexts", &C::fourTexts)
            .field("isAnswerSelected", &C::isAnswerSelected)
            .field("rndmNo", &C::rndmNo)
            .field("isPlaying", &C::isPlaying)
            .field("isGameOver", &C::isGameOver)
            .op("OnclickPlayButton", &C::OnclickPlayButton)
            .op("ChangeTimescale", &C::ChangeTimescale)
            .op("SpawnRandomTortoise", &C::SpawnRandomTortoise)
            .op("Zoomincamera", &C::Zoomincamera)
            .op("FindWrongOptions", &C::FindWrongOptions)
            .op("SwapPositions", &C::SwapPositions)
            .op("DisableBoxColliders", &C::DisableBoxColliders)
            .op("FillNameList", &C::FillNameList)
            .op("CheckForAnswer", &C::CheckForAnswer)
            .op("OnansweringCorrectly", &C::OnansweringCorrectly)
            .op("Onansweringwrongly", &C::Onansweringwrongly)
            .op("GameOver", &C::GameOver)
            .op("IncreaseTurtleSpeed", &C::IncreaseTurtleSpeed);
    }

private:
    // The play canvas goes into the world while the camera zooms in, and back onto the screen after.
    void canvasToWorld();
    void canvasToScreen();

    int zoomCount_ = 0;  // zooms begun; only the newest one brings the camera back
    // Where the play canvas's children stood on the screen before it went into the world.
    std::vector<std::pair<eng::Ref<eng::ui::Rect>, eng::Vec2>> screenLayout_;
};

}  // namespace turtle
