#pragma once
// The panels over a scene: start, pause, game over (and any other card with a title). A panel with a shade
// is a dimmed layer over the whole parent that takes every hit, so nothing under it can be pressed, with the
// card on it; a panel without one is the card alone, which then takes the hits that land on it.
//
//   kit::PanelParts paused = kit::pausePanel(e, canvas, {.name = "PausePanel", .title = "Paused"});
//   kit::roundButton(e, paused.card, "ResumeButton", ui::at(0, 20, 190, 190), {.icon = "resume"});

#include <optional>
#include <string>

#include "platform/kit/look.h"
#include "platform/ui/builders.h"

namespace eng::kit {

struct Panel {
    std::string name;                     // the panel's root: the shade, or the card when there is none
    std::optional<Color> shade = kShade;  // none: no shade
    std::string cardName = "Panel";       // the card's name under the shade
    std::string picture = "platform/kit/art/panel.svg";
    // The card's border, drawn in nine parts at any size (ui::Image::border); none: the kit's own for its
    // plate pictures (kit::plateBorder), nothing for others.
    std::optional<ui::Border> border;
    ui::Place card = ui::at(0, 0, 800, 500);  // the card's place in the parent
    std::string title;                        // none when empty
    std::string titleName = "Title";
    ui::Place titlePlace = ui::at(0, 120, 600, 100);
    TextStyle titleStyle{.size = 72};
    // For gameOverPanel: hidden at its full size, so it is whole the moment the game shows it. For a game
    // that stops at time scale 0 as it ends or judges, where a tween growing the panel in would never run.
    bool appearAtOnce = false;
};

// The wide card (880 by 550, named "Card") with a title across it at titleY: the panels over a play scene
// where the card holds a line of text and a row of buttons.
Panel widePanel(std::string name, std::string title, float titleY, float titleSize);

struct PanelParts {
    Node* root = nullptr;  // what to show and hide
    Node* card = nullptr;  // where the panel's buttons go
    ui::Label* title = nullptr;
};

// Shown at once.
PanelParts panel(Engine& engine, Node* parent, const Panel& panel);
// Shown at once: the scene opens on it.
PanelParts startPanel(Engine& engine, Node* parent, const Panel& panel);
// Hidden until the pause button shows it.
PanelParts pausePanel(Engine& engine, Node* parent, const Panel& panel);
// A game-over or result panel: hidden, and at scale 0 so that it can grow in when the game ends (at its
// full size with appearAtOnce).
PanelParts gameOverPanel(Engine& engine, Node* parent, const Panel& panel);

}  // namespace eng::kit
