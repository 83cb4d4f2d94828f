/*
 * Builds titled cards, with or without a shade behind them. panel does all the construction; the
 * start, pause and game-over variants call it and differ only in the state they leave the root in.
 * Callers show and hide the root and put their buttons on the card.
 */
#include "platform/kit/panels.h"

#include "platform/core/engine.h"
#include "platform/kit/parts.h"
#include "platform/ui/image.h"

namespace eng::kit {

Panel widePanel(std::string name, std::string title, float titleY, float titleSize) {
    return {.name = std::move(name),
            .cardName = "Card",
            .card = ui::at(0, 0, 880, 550),
            .title = std::move(title),
            .titlePlace = ui::at(0, titleY, 760, 120),
            .titleStyle = {.size = titleSize}};
}

PanelParts panel(Engine& engine, Node* parent, const Panel& p) {
    PanelParts parts;
    if (p.shade) {
        // The shade comes from makeImage because picture would switch its hits off. The card over
        // it is a picture, so a press on the card falls through to the shade.
        parts.root = &ui::makeImage(engine, parent, p.name, ui::fill(), "", *p.shade)->node();
        parts.card = &picture(engine, parts.root, p.cardName, p.card, p.picture)->node();
    } else {
        // Without a shade one node is both root and card.
        parts.root = parts.card = &ui::makeImage(engine, parent, p.name, p.card, p.picture)->node();
    }
    parts.card->get<ui::Image>()->border = p.border.value_or(plateBorder(p.picture));
    if (!p.title.empty())
        parts.title = label(engine, parts.card, p.titleName, p.titlePlace, p.title, p.titleStyle);
    return parts;
}

PanelParts startPanel(Engine& engine, Node* parent, const Panel& p) { return panel(engine, parent, p); }

PanelParts pausePanel(Engine& engine, Node* parent, const Panel& p) {
    PanelParts parts = panel(engine, parent, p);
    parts.root->setActive(false);
    return parts;
}

PanelParts gameOverPanel(Engine& engine, Node* parent, const Panel& p) {
    PanelParts parts = panel(engine, parent, p);
    // Whoever shows this panel must also scale it up, or it stays invisible while active.
    if (!p.appearAtOnce) parts.root->setLocalScale({0, 0, 0});
    parts.root->setActive(false);
    return parts;
}

}  // namespace eng::kit
