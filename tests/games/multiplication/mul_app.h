#pragma once
// The multiplication scenes on the headless app, with short ways to set up a question and to steer a
// launch.

#include <string>
#include <vector>

#include "app/catalogue.h"
#include "app/hub/hub_scenes.h"
#include "games/multiplication/mul_controller_script_lvl2.h"
#include "games/multiplication/mul_score_manager_lvl2.h"
#include "games/multiplication/register.h"
#include "games/multiplication/sound_manager2.h"
#include "tests/harness/harness.h"

namespace multiplication::test {

inline eng::SceneCatalogue mulCatalogue() {
    eng::SceneCatalogue c;
    hub::registerScenes(c);
    registerScenes(c);
    c.setBuildList(app::buildOrder());
    return c;
}

class MulApp : public eng::test::TestApp {
public:
    MulApp() : TestApp(mulCatalogue()) {}

    MulControllerScriptLvl2* controller() { return MulControllerScriptLvl2::cs2; }
    MulScoreManagerLvl2* scoreManager() { return MulScoreManagerLvl2::sm; }
    eng::Node* character() { return controller() ? controller()->currChar.get() : nullptr; }

    // The next question: the character template, the three multipliers as positions in the shrinking pool
    // (8, 7 then 6 numbers), and the boxes' order as positions in the shrinking pool of templates.
    void rigQuestion(int prefab, std::vector<int> pool, std::vector<int> boxes = {0, 0, 0}) {
        std::vector<double> draws{double(prefab)};
        for (int p : pool) draws.push_back(p);
        for (int b : boxes) draws.push_back(b);
        engine().random().rig(draws);
    }

    // Loads the play scene and starts the first question.
    bool play(const std::string& scene = "MulLevel2") {
        return load(scene) && tap("button:MulControllerScriptLvl2.OnclickPlay");
    }

    // The place (0, 1 or 2 from the left) where the box that says `label` stands.
    int placeOf(const std::string& label);
    // Sends the character straight down from above the box at that place, as the launch does, and lets it
    // fly until it has landed.
    void dropInto(int place);
};

}  // namespace multiplication::test
