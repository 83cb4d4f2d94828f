/*
 * Builds the main menu: a stretched background, a title banner, three level cards in a row and a
 * home button, with music. The cards and the home button call the menu script's LoadScene by name
 * with a number, 0 for home and 1 to 3 for the levels.
 */
#include "games/fractions/main_menu_script.h"
#include "games/fractions/scenes/scenes.h"
#include "games/fractions/scenes/ui_parts.h"
#include "platform/kit/look.h"
#include "platform/kit/music.h"
#include "platform/kit/parts.h"
#include "platform/render/camera.h"
#include "platform/ui/rect.h"

namespace fractions {

namespace {

using parts::element;

struct LevelCard {
    const char* picture;
    const char* title;
    const char* caption;
};

// The order matters: entry i becomes card i + 1, and its click passes i + 1 to LoadScene.
constexpr LevelCard kLevels[] = {
    {"games/fractions/art/level1_card.svg", "Level 1", "Fraction walls"},
    {"games/fractions/art/level2_card.svg", "Level 2", "Train bridges"},
    {"games/fractions/art/level3_card.svg", "Level 3", "UFO aliens"},
};

}  // namespace

void buildMenu(eng::Engine& e) {
    eng::makeMainCamera(e, 5, eng::Color::rgb(0x5BC0F8));
    auto* menu = e.createNode("MainMenu")->add<MainMenuScript>();

    eng::Node* canvas = parts::overlay(e, "Canvas", 0);
    eng::Node* bg = element(e, "Background", canvas, {}, {});
    bg->get<eng::ui::Rect>()->stretch();
    parts::picture(bg, "games/fractions/art/menu_background.svg");

    eng::Node* banner = element(e, "Banner", canvas, {0, 350}, {1000, 240});
    parts::picture(banner, eng::kit::art("title_banner"));
    parts::text(element(e, "Title", banner, {0, 20}, {700, 120}), "Fractions", 84, parts::kCream);

    // Cards 480 wide at x -560, 0 and 560 leave gaps of 80. The bound has to match the length of
    // kLevels.
    for (int i = 0; i < 3; ++i) {
        const LevelCard& level = kLevels[i];
        eng::Node* card = element(e, std::string("Level") + std::to_string(i + 1), canvas,
                                  {-560 + 560 * float(i), -10}, {480, 360});
        // The picture takes hits because it is what a click on the card lands on.
        parts::picture(card, level.picture, true);
        card->add<eng::ui::Button>()->onClickCall(*menu, "LoadScene", i + 1);
        // The card ends 180 below its centre and the tag starts at 240 - 55 = 185, so it hangs
        // just under the picture.
        eng::Node* tag = element(e, "Name", card, {0, -240}, {420, 110});
        parts::picture(tag, eng::kit::art("button_panel"));
        parts::text(element(e, "Title", tag, {0, 18}, {380, 50}), level.title, 42);
        parts::text(element(e, "Caption", tag, {0, -22}, {380, 40}), level.caption, 32)->bold = false;
    }

    parts::roundButton(e, canvas, "HomeButton", eng::ui::anchoredAt(parts::kTopLeft, {40, -30}, {140, 140}),
                       "home", {menu, "LoadScene", 0});

    eng::kit::music(e, "GameMusic", {.folder = "games/fractions/sounds"});
}

}  // namespace fractions
