#include "games/length/length3_game_controller.h"
#include "games/length/length3_sound_manager.h"
#include "games/length/scenes/parts.h"
#include "games/length/scenes/scenes.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace length {

namespace {
using namespace parts;
const std::string kArt = "games/length/art/";

// The task along the top; lives, score and pause in the corner left of the ruler; Submit right of it; the
// verdict under the ruler.
void hud(eng::Engine& e, Length3_GameController& game) {
    eng::Node* canvas = overlay(e, "Hud", 1);
    auto* strip = eng::ui::makeImage(e, canvas, "TaskStrip", eng::ui::anchoredAt({0.5f, 1}, {0, 0}, {1920, 80}), "",
                                     kCream);
    strip->raycastTarget = false;
    game.txt = label(e, &strip->node(), "Task", eng::ui::at(0, -2, 1800, 70), "", 48);

    for (int i = 0; i < 3; ++i) {
        auto* heart = eng::ui::makeImage(e, canvas, ("Life" + std::to_string(i)).c_str(),
                                         eng::ui::anchoredAt({0, 0}, {24 + 94.0f * float(i), 276}, {84, 84}),
                                         kArt + "heart.svg");
        heart->raycastTarget = false;
        game.life.push_back(&heart->node());
    }
    auto* star = eng::ui::makeImage(e, canvas, "ScoreStar", eng::ui::anchoredAt({0, 0}, {24, 170}, {84, 84}),
                                    kArt + "star.svg");
    star->raycastTarget = false;
    game.Score = label(e, canvas, "Score", eng::ui::anchoredAt({0, 0}, {120, 170}, {170, 84}), "0", 64);
    game.Score->alignment = eng::ui::TextAlign::Left;
    game.Score->wrap = false;

    auto* pause = roundButton(e, canvas, "PauseButton", eng::ui::anchoredAt({0, 0}, {30, 24}, {120, 120}),
                              "app/art/icon_pause.svg", game, "PauseGame");
    (void)pause;

    eng::Node* options = eng::ui::makeRect(e, canvas, "OptionPanel", eng::ui::anchoredAt({1, 0}, {-20, 150}, {290, 140}));
    wordButton(e, options, "SubmitButton", eng::ui::at(0, 0, 290, 140), "Submit", game, "SubmitButton");
    game.OptionPanel = options;

    game.Result = label(e, canvas, "Result", eng::ui::anchoredAt({0.5f, 0}, {0, 6}, {1000, 110}), "", 84, kCoral);
    game.Result->wrap = false;
}

void leaveButtons(eng::Engine& e, eng::Node* card, Length3_GameController& game, float y) {
    roundButton(e, card, "RestartButton", eng::ui::at(-230, y, 150, 150), "app/art/icon_restart.svg", game,
                "RestartLevel");
    roundButton(e, card, "HomeButton", eng::ui::at(-60, y, 150, 150), "app/art/icon_home.svg", game, "Home");
    wordButton(e, card, "HowToPlayButton", eng::ui::at(190, y, 300, 110), "How to play", game, "HowToPlay");
}

void panels(eng::Engine& e, Length3_GameController& game) {
    eng::Node* canvas = overlay(e, "Panels", 2);

    eng::Node* card = nullptr;
    eng::Node* paused = panel(e, canvas, "PausePanel", card);
    label(e, card, "Title", eng::ui::at(0, 170, 700, 110), "Paused", 90);
    roundButton(e, card, "ResumeButton", eng::ui::at(0, 30, 170, 170), "app/art/icon_resume.svg", game, "Resume");
    leaveButtons(e, card, game, -150);
    paused->setActive(false);
    game.PausePanel = paused;

    eng::Node* over = panel(e, canvas, "GameOverPanel", card);
    label(e, card, "Title", eng::ui::at(0, 180, 700, 110), "Game over!", 90);
    game.GO_Score = label(e, card, "GO_Score", eng::ui::at(0, 70, 700, 80), "", 60);
    game.GO_Highscore = label(e, card, "GO_Highscore", eng::ui::at(0, -10, 700, 80), "", 60);
    leaveButtons(e, card, game, -150);
    over->setActive(false);
    game.GameOverPanel = over;
}
}  // namespace

void buildGame(eng::Engine& e) {
    buildTable(e);
    for (const ThingToMeasure& thing : thingsToMeasure()) buildThing(e, thing);

    auto* game = e.createNode("GameController")->add<Length3_GameController>();
    eng::Node* sounds = e.createNode("SoundManager");
    sounds->add<eng::AudioSource>();
    sounds->add<Length3_SoundManager>();

    hud(e, *game);
    panels(e, *game);
}

}  // namespace length
