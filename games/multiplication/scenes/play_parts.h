#pragma once
// Builders for the parts of a play scene: the question board and the other things shown at the top, and the
// panels over the play (start, pause, game over).

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/kit/parts.h"

namespace multiplication {

class LoadSceneScript2;
class MulControllerScriptLvl2;
class MulScoreManagerLvl2;
class SoundManager2;

struct Hud {
    eng::ui::Label* number = nullptr;   // the character's value
    eng::ui::Label* product = nullptr;  // the product
    eng::Node* finalPos = nullptr;      // its parent is where the copies of a right answer end
    std::vector<eng::Ref<eng::Node>> slots;
    eng::ui::Image* lifeBar = nullptr;
    eng::ui::Label* score = nullptr;
};
Hud buildHud(eng::Engine& engine, eng::Node& canvas);

// The game's round button: a larger glyph, and its click first, so the work it does can never cut it short.
eng::kit::RoundButton buttonLook(std::string icon, SoundManager2* click, eng::kit::Call work = {});

// The bindings every panel button shares: its click, then its own work.
struct PanelTargets {
    MulControllerScriptLvl2* controller = nullptr;
    SoundManager2* sound = nullptr;
    LoadSceneScript2* loader = nullptr;
    int sceneNumber = 2;
    MulScoreManagerLvl2* score = nullptr;  // keeps the game-over panel's score line
};
eng::Node* buildStartPanel(eng::Engine& engine, eng::Node& canvas, const PanelTargets& t,
                           const std::string& title);
// The pause control, named "PauseButton"; the caller binds it to the pause panel once that exists.
eng::ui::Button* buildPauseButton(eng::Engine& engine, eng::Node& canvas, const PanelTargets& t);
eng::Node* buildPausePanel(eng::Engine& engine, eng::Node& canvas, const PanelTargets& t);
eng::Node* buildGameOverPanel(eng::Engine& engine, eng::Node& canvas, const PanelTargets& t);

}  // namespace multiplication
