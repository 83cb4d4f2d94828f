#pragma once
// The frog play scene's controller: asks each question (start, target and jump size), runs the 10-second
// step timer and what it pays, brings fresh frogs, opens and closes the leaves, keeps the snake circling and
// ends the game.

#include <vector>

#include "platform/anim/animation_player.h"
#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/core/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace skipcounting {

class ControllerScriptfrog : public eng::Script<ControllerScriptfrog> {
public:
    static eng::Ref<ControllerScriptfrog> cs;

    eng::Ref<eng::Node> frog;
    eng::Ref<eng::Node> centerObj;
    eng::Ref<eng::Node> frogPrefab;
    eng::Ref<eng::Node> vortexParticle;
    eng::Ref<eng::Node> prevLeaf;
    eng::Ref<eng::Node> currentLeaf;
    eng::Ref<eng::Node> splashParticle;
    eng::Ref<eng::Node> parentCanvas;
    eng::Ref<eng::Node> GameOverPanel;
    std::vector<eng::Ref<eng::Node>> pathArr;
    eng::Ref<eng::Node> snake;
    int randomstartflag = 0;
    bool changetimerflag = true;
    eng::Ref<eng::ui::Label> snakeText;
    eng::Ref<eng::ui::Image> fillImage;
    int currTargetPos = 0;
    int jumpvalue = 0;
    float TimeLeft = 25;
    eng::Ref<eng::AnimationPlayer> snakedialogues;
    bool istimerenabled = false;
    bool isAnsweredWrongly = false;
    bool invokeOnce = false;
    bool isGameOver = false;
    eng::Vec3 initPosition{};
    eng::Vec3 initRotation{};

    void start() override;
    void update(float dt) override;

    void OnClickplay();
    void RandomTargetPosition();
    void InvokePosition();
    void SpawnFrog();
    void ResetTimer();
    void ChangeTextAccordingtotime();
    void EnableDisableClick(bool value);
    eng::Routine LeafAnimation(eng::Node* obj, eng::Node* obj2);
    eng::Routine PlaySnakeanim();
    void EatFrog(eng::Node* leaf);
    void ChangeTimeScale(float timeValue);
    void GameOver();

    // The question label: "Start from: S Reach T in jumps of J".
    static std::string QuestionText(int start, int target, int jump);
    // The smallest and largest target for a jump size from 2 to 9 (both included); {0, 0} for any other.
    static std::pair<int, int> TargetRange(int jump);

    // The frog hops to a world point (2 units high, one hop, 1 s) and plays its jump; a hop started while
    // another is under way takes over from where the frog is.
    void JumpFrogTo(eng::Vec3 to);
    // True from a tap on the target until the fresh frog comes: no leaf opens in between.
    bool waitingForFreshFrog() const { return targetReached_; }
    // True from a wrong tap until play resumes (the frog jumps back, or a fresh frog stands ready).
    bool attackUnderWay() const { return !changetimerflag || isAnsweredWrongly; }
    // Marks the target reached (the leaves stay closed until SpawnFrog).
    void TargetReached() { targetReached_ = true; }

    static void describe(eng::Describe<ControllerScriptfrog>& d);

private:
    bool played_ = false;         // the play button acts once per scene load
    bool targetReached_ = false;  // a target was tapped and the fresh frog has not come yet
    eng::Tween frogJump_;
};

// Turns a node so its up axis points along the xy direction d; a zero direction keeps its orientation.
// Returns the unit direction used (zero when there was none).
eng::Vec3 pointUpAlong(eng::Node& node, eng::Vec3 d);

}  // namespace skipcounting
