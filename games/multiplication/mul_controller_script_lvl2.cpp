/*
 * Runs the rounds of the play scene. OnclickPlay starts the first question, and RemoveOldOptions
 * clears a finished one and sets the next. Both call SpawnNewCharacter, FillList and SwapPositions
 * in that order, because FillList multiplies by the value of the new character and SwapPositions
 * copies the box templates that FillList has just labelled and tagged. After a right landing,
 * SpawnMoreOnCorrect makes the copies and AfterCorrect sends them to the slots. The routines
 * overlap and share spawnedGameobjects, so their waits depend on one another.
 */
#include "games/multiplication/mul_controller_script_lvl2.h"

#include <algorithm>
#include <charconv>

#include "games/multiplication/mul_shooter_script.h"
#include "games/multiplication/sound_manager2.h"
#include "platform/anim/animation_player.h"
#include "platform/core/engine.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/image.h"

namespace multiplication {

// Set in start, this is how the shooter, collision and score scripts reach the controller; they
// check it for null before use.
eng::Ref<MulControllerScriptLvl2> MulControllerScriptLvl2::cs2;

namespace {

// Templates are named by their value alone; anything else gives 0.
int valueOfName(const std::string& name) {
    // from_chars leaves this untouched when it fails, so the 0 is what a name without a number
    // returns.
    int value = 0;
    std::from_chars(name.data(), name.data() + name.size(), value);
    return value;
}

void showSlotImage(eng::Node* slot, bool on) {
    if (!slot) return;
    if (auto* image = slot->get<eng::ui::Image>()) image->setEnabled(on);
}

}  // namespace

void MulControllerScriptLvl2::start() {
    cs2 = this;
    time().setScale(1);
}

void MulControllerScriptLvl2::OnclickPlay() {
    SpawnNewCharacter();
    FillList();
    SwapPositions();
    if (SoundManager2* sound = SoundManager2::sm) sound->PlayVoice(sound->level1Sounds.voiceover);
}

void MulControllerScriptLvl2::ChangeTimeScale(int value) { time().setScale(float(value)); }

void MulControllerScriptLvl2::ChangeforceBool(bool value) { isForceApplied = value; }

void MulControllerScriptLvl2::SpawnNewCharacter() {
    // The shooter script ignores presses while this is set, so clearing it lets the new character
    // be launched.
    isForceApplied = false;
    selectedPrefabNo = random().range(0, int(characterPrefabs.size()));
    // The bounds check also covers an empty template list, which gives no prefab and ends the
    // spawn below.
    eng::Node* prefab =
        selectedPrefabNo < int(characterPrefabs.size()) ? characterPrefabs[selectedPrefabNo].get() : nullptr;
    if (!prefab || !spawnPos) return;
    currChar = instantiate(*prefab, spawnPos->position(), eng::Quat{}, spawnPos->parent());
    characterValue = valueOfName(prefab->name());
}

// Draws three different numbers from 0 to 7 and makes the first the answer. With a character worth
// 3 and draws 4, 0 and 6, the result shown is 12, the boxes read 4, 0 and 6, and the box with 4 is
// tagged "correct".
void MulControllerScriptLvl2::FillList() {
    threeResults.clear();
    availableNumbers.clear();
    for (int n = 0; n <= 7; ++n) availableNumbers.push_back(n);

    int drawn[3];
    for (int& d : drawn) {
        int at = random().range(0, int(availableNumbers.size()));
        d = availableNumbers[size_t(at)];
        // A drawn number leaves the list, so no two boxes can show the same one. After 4 is drawn,
        // index 4 holds 5.
        availableNumbers.erase(availableNumbers.begin() + at);
    }
    correctNo = drawn[0];
    for (int d : drawn) threeResults.push_back(std::to_string(d));

    if (number1Text) number1Text->text = std::to_string(characterValue);
    if (ResultText) ResultText->text = std::to_string(correctNo * characterValue);

    for (size_t k = 0; k < 3 && k < allTextElements.size(); ++k) {
        eng::ui::Label* label = allTextElements[k];
        if (!label) continue;
        label->text = threeResults[k];
        // The collision script judges a landing by this tag. It is written to the template, so the
        // copy placed in the scene must be made afterwards.
        if (eng::Node* box = label->node().parent()) box->setTag(k == 0 ? "correct" : "wrong");
    }
}

// Puts a copy of each template at a random spawn position, so the right box, which is always
// template 0, can't be told by its place.
void MulControllerScriptLvl2::SwapPositions() {
    std::vector<eng::Node*> pool;
    // Empty entries and repeats are dropped, or the same answer could appear twice.
    for (auto& box : allBoxes)
        if (box && std::find(pool.begin(), pool.end(), box.get()) == pool.end()) pool.push_back(box);
    eng::Node* parent = spawnPositions.empty() || !spawnPositions[0] ? nullptr : spawnPositions[0]->parent();
    // Taken before the loop because the pool shrinks with each box placed.
    const size_t count = pool.size();
    for (size_t i = 0; i < count && i < spawnPositions.size(); ++i) {
        int at = random().range(0, int(pool.size()));
        eng::Node* place = spawnPositions[i];
        eng::Vec3 where = place ? place->position() : eng::Vec3{};
        currentOptions.push_back(instantiate(*pool[size_t(at)], where, eng::Quat{}, parent));
        pool.erase(pool.begin() + at);
    }
}

// Makes correctNo copies of the character in the box that was hit, so currHitObj must be set
// first. An answer of 0 makes none, and AfterCorrect then ends at once.
void MulControllerScriptLvl2::SpawnMoreOnCorrect() {
    eng::Node* prefab =
        selectedPrefabNo < int(characterPrefabs.size()) ? characterPrefabs[selectedPrefabNo].get() : nullptr;
    if (prefab && currHitObj) {
        for (int i = 0; i < correctNo; ++i) {
            eng::Node* copy = instantiate(*prefab, currHitObj->position(), eng::Quat{}, currHitObj);
            // The copies are only for show: without these switches they could swing, collide or
            // answer the next press like the real character.
            if (auto* anim = copy->get<eng::AnimationPlayer>()) anim->setEnabled(false);
            if (auto* circle = copy->get<eng::CircleCollider2D>()) circle->setEnabled(false);
            if (auto* shooter = copy->get<MulShooterScript>()) shooter->setEnabled(false);
            if (eng::Node* second = copy->child(1)) second->setActive(false);
            spawnedGameobjects.push_back(copy);
        }
    }
    startRoutine(AfterCorrect());
}

void MulControllerScriptLvl2::GameOver() {
    if (!gameoverPanel) return;
    gameoverPanel->setActive(true);
    tweens().scale(*gameoverPanel, eng::Vec3{1, 1, 1}, 1.0);
    if (SoundManager2* sound = SoundManager2::sm) sound->PlayGameOverSound();
}

// Sends one copy every 0.3 seconds. With the largest answer, 7, the last leaves at 1.8 and arrives
// at 2.2, before RemoveOldOptions moves them on at 3.0.
eng::Routine MulControllerScriptLvl2::AfterCorrect() {
    for (size_t i = 0; i < spawnedGameobjects.size(); ++i) {
        eng::Node* copy = spawnedGameobjects[i];
        eng::Node* slot = i < answerTargetpos.size() ? answerTargetpos[i].get() : nullptr;
        if (copy && slot) {
            copy->setParent(slot);
            tweens().moveLocal(*copy, eng::Vec3{0, 0, 0}, 0.4);
            showSlotImage(slot, true);
        }
        co_await eng::wait(0.3);
    }
}

eng::Routine MulControllerScriptLvl2::WrongAnswerAnim() {
    if (!thumbsDownImg) co_return;
    thumbsDownImg->setActive(true);
    tweens().scale(*thumbsDownImg, eng::Vec3{1, 1, 1}, 0.3);
    co_await eng::wait(2.5);
    // Checked again because the node may have gone during the wait.
    if (!thumbsDownImg) co_return;
    tweens().scale(*thumbsDownImg, eng::Vec3{0, 0, 0}, 0.3);
    thumbsDownImg->setActive(false);
}

eng::Routine MulControllerScriptLvl2::RemoveOldOptions() {
    co_await eng::wait(3.0);
    startRoutine(MovetoFinalPosition());
    // Leaves time for MovetoFinalPosition: the seventh copy starts at 0.6 and takes 0.2, so it
    // ends as the clearing begins. Longer waits there need a longer one here.
    co_await eng::wait(0.8);

    for (size_t i = 0; i < 3 && i < currentOptions.size(); ++i) destroy(currentOptions[i]);
    destroy(currChar);
    currentOptions.clear();
    threeResults.clear();
    for (auto& copy : spawnedGameobjects) destroy(copy);
    for (auto& slot : answerTargetpos) showSlotImage(slot, false);
    spawnedGameobjects.clear();

    SpawnNewCharacter();
    FillList();
    SwapPositions();
}

eng::Routine MulControllerScriptLvl2::MovetoFinalPosition() {
    for (size_t i = 0; i < spawnedGameobjects.size(); ++i) {
        eng::Node* copy = spawnedGameobjects[i];
        if (copy && finalPos) {
            copy->setParent(finalPos->parent());
            tweens().moveLocal(*copy, eng::Vec3{0, 0, 0}, 0.2);
        }
        if (i < answerTargetpos.size()) showSlotImage(answerTargetpos[i], false);
        co_await eng::wait(0.1);
    }
}

}  // namespace multiplication
