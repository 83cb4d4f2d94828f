/*
 * Makes the basic pieces of a screen and, from them, the rows of buttons that leave it. picture
 * and label wrap the ui builders with the kit's defaults; the button builders add a glyph or a
 * word as a child that takes no hits or fills the plate, then bind the calls. leaveRow and
 * menuExits go through a small table and make each entry with roundButton, passing the loader's
 * operations by name, so those strings must match the names the loader registers.
 */
#include "platform/kit/parts.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace eng::kit {

ui::Image* picture(Engine& engine, Node* parent, std::string name, const ui::Place& place, std::string file) {
    ui::Image* image = ui::makeImage(engine, parent, std::move(name), place, std::move(file));
    image->raycastTarget = false;
    // Reads the path back from the image, since file has been moved from.
    image->border = plateBorder(image->picture);
    return image;
}

ui::Label* label(Engine& engine, Node* parent, std::string name, const ui::Place& place, std::string text,
                 const TextStyle& style) {
    ui::Label* l =
        ui::makeLabel(engine, parent, std::move(name), place, std::move(text), style.size, style.color);
    l->bold = style.bold;
    return l;
}

ui::Button* roundButton(Engine& engine, Node* parent, std::string name, const ui::Place& place,
                        const RoundButton& look) {
    ui::Button* b = ui::makeButton(engine, parent, std::move(name), place, art("button_round"));
    // Both glyph sides come from the button's width: at 190 wide and the default 0.56 the glyph is
    // 106.4 square.
    const float side = place.size.x * look.iconSize;
    picture(engine, &b->node(), "Icon", ui::at(0, place.size.x * look.iconRise, side, side), icon(look.icon));
    // The order matters: click is bound before call, so the sound starts before work that may
    // leave the scene. An entry without a target is skipped.
    for (const Call* c : {&look.click, &look.call})
        if (c->target) b->onClickCall(*c->target, c->operation, c->arg);
    return b;
}

ui::Button* playButton(Engine& engine, Node* parent, std::string name, const ui::Place& place) {
    return ui::makeButton(engine, parent, std::move(name), place, art("button_play"));
}

ui::Button* textButton(Engine& engine, Node* parent, std::string name, const ui::Place& place,
                       std::string text, const TextStyle& style, const Call& call) {
    ui::Button* b = ui::makeButton(engine, parent, std::move(name), place, art("button_panel"));
    if (auto* plate = b->node().get<ui::Image>()) plate->border = plateBorder(plate->picture);
    label(engine, &b->node(), "Text", ui::fill(), std::move(text), style);
    if (call.target) b->onClickCall(*call.target, call.operation, call.arg);
    return b;
}

void leaveRow(Engine& engine, Node* card, Component& loader, const LeaveRow& row) {
    struct Way {
        const char* name;
        const char* icon;
        std::optional<int> number;
    };
    const Way ways[] = {{"RestartButton", "restart", row.restart},
                        {"MenuButton", "back", row.menu},
                        {"HomeButton", "home", row.home}};
    float x = row.x;
    for (const Way& w : ways) {
        // A left-out button does not advance x, so the row leaves no gap. The defaults put the
        // three at -220, 0 and 220.
        if (!w.number) continue;
        // A fresh copy for each button: the caller's glyph size and click sound stay, while any
        // icon or call set in row.look is overwritten.
        RoundButton look = row.look;
        look.icon = w.icon;
        look.call = {&loader, "LoadScene", *w.number};
        roundButton(engine, card, w.name, ui::at(x, row.y, row.size, row.size), look);
        x += row.step;
    }
}

void menuExits(Engine& engine, Node* canvas, Component& loader, const MenuExits& m) {
    struct Way {
        const char* name;
        const char* icon;
        Vec2 corner;
        float inward;  // how far in from the corner's margin
        Call call;
    };
    // With size 150 and margin 40, the quit button is offset 40 from the right corner and the
    // website button 40 + 170 = 210, which is one button and a gap of 20 further in.
    const Way ways[] = {{"HomeButton", "home", {0, 0}, 0, {&loader, "LoadScene", 0}},
                        {"WebsiteButton", "web", {1, 0}, m.size + 20, {&loader, "DorlunSite"}},
                        {"QuitButton", "quit", {1, 0}, 0, {&loader, "QuitApplication"}}};
    for (const Way& w : ways) {
        RoundButton look = m.look;
        look.icon = w.icon;
        look.call = w.call;
        // Offsets must point into the canvas: rightwards from the left corner, leftwards from the
        // right one.
        const float side = w.corner.x == 0 ? 1 : -1;
        roundButton(engine, canvas, w.name,
                    ui::anchoredAt(w.corner, {side * (m.margin + w.inward), m.margin}, {m.size, m.size}),
                    look);
    }
}

}  // namespace eng::kit
