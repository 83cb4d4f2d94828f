#include "games/length/layout.h"
#include "games/length/length3_home_controller.h"
#include "games/length/length3_web.h"
#include "games/length/scenes/parts.h"
#include "games/length/scenes/scenes.h"
#include "platform/core/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace length {

void buildHome(eng::Engine& e) {
    using namespace parts;
    buildTable(e);
    // A pencil lies on the ruler, to show what the game is about; it is only a picture here.
    for (const ThingToMeasure& thing : thingsToMeasure()) {
        if (std::string(thing.name) != "Pencil") continue;
        eng::Node* pencil = buildThing(e, thing);
        pencil->setPosition({layout::rulerX(0) + layout::cmToUnits(float(thing.cm)) / 2,
                             layout::kRulerTop + layout::cmToUnits(thing.thicknessCm) / 2, 0});
        pencil->setTag("Untagged");
    }

    eng::Node* canvas = overlay(e, "Canvas", 1);
    auto* home = canvas->add<Length3_HomeController>();
    auto* banner = eng::ui::makeImage(e, canvas, "Banner", eng::ui::at(0, 330, 1000, 240), "app/art/title_banner.svg");
    banner->raycastTarget = false;
    label(e, &banner->node(), "Title", eng::ui::at(0, 36, 700, 120), "Measuring", 84, eng::Color::rgb(0xFFFFFF));

    auto* play = eng::ui::makeButton(e, canvas, "PlayButton", eng::ui::at(0, 20, 260, 260), "app/art/button_play.svg");
    play->onClickCall(*home, "Play");
    wordButton(e, canvas, "HowToPlayButton", eng::ui::at(0, -200, 420, 130), "How to play", *home, "HowToPlay");

    roundButton(e, canvas, "ExitButton", eng::ui::anchoredAt({0, 1}, {40, -40}, {150, 150}), "app/art/icon_home.svg",
                *home, "Exit");
    eng::Node* webNode = e.createNode("Website");
    auto* web = webNode->add<Length3_Web>();
    roundButton(e, canvas, "WebsiteButton", eng::ui::anchoredAt({1, 1}, {-40, -40}, {150, 150}), "app/art/icon_web.svg",
                *web, "OpenWeb");
}

}  // namespace length
