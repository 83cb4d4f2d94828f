/*
 * Builds the score, lives and time displays out of the kit's picture and label, so none of them
 * takes hits. Each builder returns the part that changes during play rather than the frame around
 * it, which is that part's parent; heartsRow has no frame and returns its nodes in order.
 */
#include "platform/kit/hud.h"

#include "platform/core/engine.h"
#include "platform/kit/parts.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace eng::kit {

ui::Label* scoreBoard(Engine& engine, Node* parent, const ui::Place& place, const ScoreBoard& b) {
    ui::Image* image = picture(engine, parent, b.name, place, b.picture);
    // picture has already set the kit's border for this file, so only an explicit one replaces it.
    if (b.border) image->border = *b.border;
    Node* plate = &image->node();
    ui::Label* text = label(engine, plate, b.textName, b.textPlace, b.text, b.style);
    text->alignment = b.alignment;
    text->wrap = b.wrap;
    return text;
}

ui::Image* livesBar(Engine& engine, Node* parent, const ui::Place& place, const LivesBar& b) {
    Node* frame = &picture(engine, parent, b.name, place, b.frame)->node();
    ui::Image* hearts = picture(engine, frame, b.fillName, ui::fill(), b.fill);
    hearts->fillMethod = ui::FillMethod::Horizontal;
    hearts->fillAmount = 1;
    return hearts;
}

std::vector<Node*> heartsRow(Engine& engine, Node* parent, const ui::Place& first, const HeartsRow& row) {
    std::vector<Node*> hearts;
    ui::Place place = first;
    // With the defaults and a first place at x = 100, this makes H1, H2 and H3 at 100, 196 and
    // 292.
    for (int i = 0; i < row.count; ++i, place.position.x += row.step)
        hearts.push_back(
            &picture(engine, parent, row.name + std::to_string(row.firstNumber + i), place, row.picture)
                 ->node());
    return hearts;
}

ui::Image* timerBar(Engine& engine, Node* parent, const ui::Place& place, const TimerBar& t) {
    ui::Image* frame = picture(engine, parent, "TimerFrame", place, t.frame);
    frame->color = t.frameColor;
    ui::Image* bar = picture(engine, &frame->node(), "TimerBar", t.bar, t.barPicture);
    // barColor counts only for a plain bar; a pictured one gets the default colour instead.
    bar->color = t.barPicture.empty() ? t.barColor : Color{};
    bar->fillMethod = ui::FillMethod::Horizontal;
    return bar;
}

}  // namespace eng::kit
