#pragma once
// Builders for the pieces of the turtle scenes: the creature templates, the effect templates, the panels
// over the play and the round buttons they share.

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/kit/parts.h"

namespace turtle {

class ScoreManagerScript;
class TurtControllerScript;
class TurtLoadSceneScript;
class TurtSoundManagerScript;

// One template per creature, in the order of the creature list, each named by its creature. Their wrong
// options are children of `names`, one node per name of the game.
std::vector<eng::Ref<eng::Node>> makeCreatureTemplates(eng::Engine& engine, eng::Node& names);

// The burst of stars after a right answer (it plays under the score) and the splash where a wrongly named
// creature vanishes; both in the play canvas's units.
eng::Node* makeCorrectParticle(eng::Engine& engine);
eng::Node* makeWrongParticle(eng::Engine& engine);

// The game's round button: a larger glyph, and its click first, so the work it does can never cut it short.
eng::kit::RoundButton buttonLook(std::string icon, TurtSoundManagerScript* click, eng::kit::Call work = {});

struct PanelTargets {
    TurtControllerScript* controller = nullptr;
    TurtSoundManagerScript* sound = nullptr;
    TurtLoadSceneScript* loader = nullptr;
};
eng::Node* buildStartPanel(eng::Engine& engine, eng::Node& canvas, const PanelTargets& t);
eng::Node* buildPauseButton(eng::Engine& engine, eng::Node& canvas, const PanelTargets& t, eng::Node& panel);
eng::Node* buildPausePanel(eng::Engine& engine, eng::Node& canvas, const PanelTargets& t);
// The game-over panel; its score line is handed to the score manager, which keeps it with the score.
eng::Node* buildGameOverPanel(eng::Engine& engine, eng::Node& canvas, const PanelTargets& t,
                              ScoreManagerScript* score);

}  // namespace turtle
