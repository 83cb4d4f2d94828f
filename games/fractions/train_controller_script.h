#pragma once
// Level 2's controller, as far as the scrolling backgrounds' leapfrog mode uses it: the guard flag and the
// spawning of a background's three questions. The rest of the level builds on this class.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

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

    void start() override;
    // Creates one random question at each of positions min to max - 1.
    void Spawnfractionwalls(int min, int max);

    static void describe(eng::Describe<TrainControllerScript>& d) {
        d.name("TrainControllerScript")
            .field("gameoverPanel", &TrainControllerScript::gameoverPanel)
            .field("trainFront", &TrainControllerScript::trainFront)
            .field("positions", &TrainControllerScript::positions)
            .field("fractionwalls", &TrainControllerScript::fractionwalls)
            .field("backgrounds", &TrainControllerScript::backgrounds)
            .field("isIncreased", &TrainControllerScript::isIncreased)
            .field("count", &TrainControllerScript::count)
            .field("currentTimescale", &TrainControllerScript::currentTimescale)
            .field("preventClickImage", &TrainControllerScript::preventClickImage)
            .field("isAnswered", &TrainControllerScript::isAnswered);
    }
};

}  // namespace fractions
