#pragma once
// The play scene's controller: draws each question, places the three answer boxes, runs what follows a
// landing (copies flying into the slots, the thumbs-down, the clearing) and shows the game-over panel.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

namespace multiplication {

class MulControllerScriptLvl2 : public eng::Script<MulControllerScriptLvl2> {
public:
    static eng::Ref<MulControllerScriptLvl2> cs2;

    eng::Ref<eng::Node> spawnPos;  // each character starts here, under this node's parent
    eng::Ref<eng::Node> finalPos;  // the copies of a right answer end at its parent's origin
    eng::Ref<eng::Node> parentCanvas;
    eng::Ref<eng::Node> charPrefab;
    eng::Ref<eng::Node> thumbsDownImg;
    std::vector<eng::Ref<eng::Node>> characterPrefabs;  // each template is named by its value
    eng::Ref<eng::Node> gameoverPanel;
    std::vector<std::string> threeResults;                  // the right label first
    std::vector<eng::Ref<eng::ui::Label>> allTextElements;  // box template k's label, a child of it
    std::vector<eng::Ref<eng::Node>> allBoxes;              // the three box templates
    std::vector<eng::Ref<eng::Node>> spawnPositions;        // where the boxes stand
    bool isForceApplied = false;
    std::vector<eng::Ref<eng::Node>> currentOptions;
    std::vector<int> availableNumbers;
    std::vector<eng::Ref<eng::Node>> spawnedGameobjects;
    eng::Ref<eng::Node> currChar;
    eng::Ref<eng::Node> currHitObj;
    std::vector<eng::Ref<eng::Node>> answerTargetpos;  // the slots the copies of a right answer fill
    std::vector<eng::Ref<eng::Node>> initialPositions;
    eng::Ref<eng::ui::Label> ResultText;
    eng::Ref<eng::ui::Label> number1Text;
    int correctNo = 0;
    int characterValue = 0;
    int selectedPrefabNo = 0;

    void start() override;

    void OnclickPlay();
    void ChangeTimeScale(int value);
    void ChangeforceBool(bool value);

    void SpawnNewCharacter();
    void FillList();
    void SwapPositions();
    void SpawnMoreOnCorrect();
    void GameOver();

    eng::Routine RemoveOldOptions();
    eng::Routine WrongAnswerAnim();
    eng::Routine AfterCorrect();
    eng::Routine MovetoFinalPosition();

    static void describe(eng::Describe<MulControllerScriptLvl2>& d) {
        using C = MulControllerScriptLvl2;
        d.name("MulControllerScriptLvl2")
            .field("spawnPos", &C::spawnPos)
            .field("finalPos", &C::finalPos)
            .field("parentCanvas", &C::parentCanvas)
            .field("charPrefab", &C::charPrefab)
            .field("thumbsDownImg", &C::thumbsDownImg)
            .field("characterPrefabs", &C::characterPrefabs)
            .field("gameoverPanel", &C::gameoverPanel)
            .field("allTextElements", &C::allTextElements)
            .field("allBoxes", &C::allBoxes)
            .field("spawnPositions", &C::spawnPositions)
            .field("isForceApplied", &C::isForceApplied)
            .field("currentOptions", &C::currentOptions)
            .field("spawnedGameobjects", &C::spawnedGameobjects)
            .field("currChar", &C::currChar)
            .field("currHitObj", &C::currHitObj)
            .field("answerTargetpos", &C::answerTargetpos)
            .field("initialPositions", &C::initialPositions)
            .field("ResultText", &C::ResultText)
            .field("number1Text", &C::number1Text)
            .field("correctNo", &C::correctNo)
            .field("characterValue", &C::characterValue)
            .field("selectedPrefabNo", &C::selectedPrefabNo)
            .op("OnclickPlay", &C::OnclickPlay)
            .op("ChangeTimeScale", &C::ChangeTimeScale)
            .op("ChangeforceBool", &C::ChangeforceBool)
            .op("SpawnNewCharacter", &C::SpawnNewCharacter)
            .op("FillList", &C::FillList)
            .op("SwapPositions", &C::SwapPositions)
            .op("SpawnMoreOnCorrect", &C::SpawnMoreOnCorrect)
            .op("GameOver", &C::GameOver)
            .op("RemoveOldOptions", &C::RemoveOldOptions)
            .op("WrongAnswerAnim", &C::WrongAnswerAnim)
            .op("AfterCorrect", &C::AfterCorrect)
            .op("MovetoFinalPosition", &C::MovetoFinalPosition);
    }
};

}  // namespace multiplication
