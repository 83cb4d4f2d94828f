#pragma once
// Level 2's controller: set-up, play, pause, the game-over check and the questions' spawning. The leapfrog
// mode of the scrolling backgrounds uses its guard flag and its spawning.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace eng {
class AudioSource;
}

namespace fractions {

class TrainControllerScript : public eng::Script<TrainControllerScript> {
public:
    static eng::Ref<TrainControllerScript> instance;

    eng::Ref<eng::Node> gameoverPanel;
    eng::Ref<eng::Node> trainFront;
    std::vector<eng::Ref<eng::Node>> positions;  // 0 to 2 lie on the first background, 3 to 5 on the second
    std::vector<eng::Ref<eng::Node>> fractionwalls;  // templates
    std::vector<eng::Ref<eng::Node>> backgrounds;
    bool isIncreased = false;
    int count = 0;
    float currentTimescale = 0;
    eng::Ref<eng::Node> preventClickImage;
    bool isAnswered = false;
    // The blast shown at a dropped question; one for each explosion.
    eng::Ref<eng::Node> blastPrefab;

    void start() override;
    void update(float dt) override;

    // Creates one random question at each of positions min to max - 1.
    void Spawnfractionwalls(int min, int max);
    void OnClickPlayButton();
    void OnClickPauseButton();
    void OnClickUnPauseButton();
    void OnclickQuitButton();
    void OnclickHomebutton();
    void OnclickRestartbutton();
    void MoveBackgrounds();

    // The game-over steps have run.
    bool over() const { return over_; }
    // The landscape's speed changes, newest last: one that a later change (a right or a wrong answer
    // after it) has overtaken does not slow the landscape down at its end.
    int beginSpeedChange() { return ++speedChanges_; }
    bool latestSpeedChange(int change) const { return change == speedChanges_; }

    static void describe(eng::Describe<TrainControllerScript>& d) {
        d.name("TrainControllerScript")
            .field("instance", &TrainControllerScript::instance)
            .field("gameoverPanel", &TrainControllerScript::gameoverPanel)
            .field("trainFront", &TrainControllerScript::trainFront)
            .field("positions", &TrainControllerScript::positions)
            .field("fractionwalls", &TrainControllerScript::fractionwalls)
            .field("backgrounds", &TrainControllerScript::backgrounds)
            .field("isIncreased", &TrainControllerScript::isIncreased)
            .field("count", &TrainControllerScript::count)
            .field("currentTimescale", &TrainControllerScript::currentTimescale)
            .field("preventClickImage", &TrainControllerScript::preventClickImage)
            .field("isAnswered", &TrainControllerScript::isAnswered)
            .field("blastPrefab", &TrainControllerScript::blastPrefab)
            .op("OnClickPlayButton", &TrainControllerScript::OnClickPlayButton)
            .op("OnClickPauseButton", &TrainControllerScript::OnClickPauseButton)
            .op("OnClickUnPauseButton", &TrainControllerScript::OnClickUnPauseButton)
            .op("OnclickQuitButton", &TrainControllerScript::OnclickQuitButton)
            .op("OnclickHomebutton", &TrainControllerScript::OnclickHomebutton)
            .op("OnclickRestartbutton", &TrainControllerScript::OnclickRestartbutton)
            .op("MoveBackgrounds", &TrainControllerScript::MoveBackgrounds);
    }

private:
    void gameOver();
    eng::AudioSource* trainSound() const;

    bool played_ = false;
    bool over_ = false;
    int speedChanges_ = 0;
};

}  // namespace fractions
