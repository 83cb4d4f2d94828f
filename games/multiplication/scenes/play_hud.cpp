/*
 * Lays out the top of the play screen and returns, in a Hud, the nodes and labels that the play
 * scene hands to its scripts. The number and product labels start empty and the slot pictures
 * start disabled, because what they show depends on the play. Everything hangs under the given
 * canvas and is drawn in tree order, so a label made after a picture lies over it.
 */
#include <string>

#include "games/multiplication/scenes/play_layout.h"
#include "games/multiplication/scenes/play_parts.h"
#include "platform/core/engine.h"
#include "platform/kit/hud.h"
#include "platform/kit/look.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace multiplication {

namespace {
constexpr eng::Color kInk = eng::kit::kNavy;
const std::string kArt = "games/multiplication/art/";

eng::ui::Label* boardLabel(eng::Engine& e, eng::Node* board, const char* name, float x, std::string text,
                           eng::Color color = kInk) {
    auto* label = eng::ui::makeLabel(e, board, name, eng::ui::at(x, 4, 150, 120), std::move(text), 88, color);
    label->bold = true;
    label->wrap = false;
    return label;
}
}  // namespace

Hud buildHud(eng::Engine& e, eng::Node& canvas) {
    Hud hud;

    // The question: value × ? = product. The final spot sits under the product, so the copies of a right
    // answer gather behind the number they make up.
    auto* board = eng::ui::makeImage(e, &canvas, "QuestionBoard", eng::ui::fromCorner(960, 972, 760, 160),
                                     kArt + "question_board.svg");
    board->raycastTarget = false;
    eng::Node* b = &board->node();
    hud.number = boardLabel(e, b, "Number1Text", -250, "");
    boardLabel(e, b, "Times", -110, "\u00d7", eng::Color::rgb(0xF45BA6));
    boardLabel(e, b, "Unknown", 20, "?", eng::Color::rgb(0x8D6BE8));
    boardLabel(e, b, "Equals", 140, "=", eng::Color::rgb(0xF45BA6));
    auto* spot = eng::ui::makeImage(e, b, "FinalSpot", eng::ui::at(270, 4, 120, 120), kArt + "star.svg");
    spot->raycastTarget = false;
    // At 35 percent opacity the star stays a faint backdrop, and the product, made after it at the
    // same offset, remains readable on top.
    spot->color = eng::Color{1, 1, 1, 0.35f};
    hud.finalPos = eng::ui::makeRect(e, &spot->node(), "FinalPos", eng::ui::at(0, 0, 10, 10));
    hud.product = boardLabel(e, b, "ResultText", 270, "");

    // The answer slots, one seat each, shown once a copy sits on it.
    for (int i = 0; i < layout::kSlotCount; ++i) {
        // Centres the row on x = 960: (7 - 1) / 2 is 3, so slot 0 stands at 960 - 3 × 142 = 534,
        // slot 3 at 960 and slot 6 at 1386. Dividing by 2.0f keeps an even count centred too.
        float x = 960 + (i - (layout::kSlotCount - 1) / 2.0f) * layout::kSlotSpacing;
        auto* seat = eng::ui::makeImage(e, &canvas, "Slot" + std::to_string(i),
                                        eng::ui::fromCorner(x, layout::kSlotY, 150, 150), kArt + "slot.svg");
        seat->raycastTarget = false;
        // Switches off the picture alone; the node is left active, so its place in the row can
        // still be used.
        seat->setEnabled(false);
        hud.slots.push_back(&seat->node());
    }

    hud.lifeBar = eng::kit::livesBar(e, &canvas, eng::ui::fromCorner(250, 996, 400, 100),
                                     {.frame = kArt + "heart_bar.svg", .fill = kArt + "lives_hearts.svg"});

    hud.score = eng::kit::scoreBoard(e, &canvas, eng::ui::fromCorner(1600, 990, 270, 120),
                                     {.picture = kArt + "question_board.svg",
                                      .textPlace = eng::ui::at(50, 0, 140, 100),
                                      .style = {.size = 72},
                                      .alignment = eng::ui::TextAlign::Left,
                                      .wrap = false});
    // Hung on the score label's parent rather than on the label, so the star and the text are both
    // placed relative to the score board.
    eng::kit::picture(e, hud.score->node().parent(), "ScoreStar", eng::ui::at(-72, 2, 96, 96),
                      kArt + "star.svg");
    return hud;
}

}  // namespace multiplication
