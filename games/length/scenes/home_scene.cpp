/*
 * Builds the home scene: the table with one sample object on the ruler, then a canvas with the
 * title and the buttons. The home controller sits on the canvas itself and is added before the
 * buttons that call it.
 */
#include "games/length/layout.h"
#include "games/length/length3_home_controller.h"
#include "games/length/length3_web.h"
#include "games/length/scenes/parts.h"
#include "games/length/scenes/scenes.h"
#include "platform/core/engine.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace length {

void buildHome(eng::Engine& e) {
    using namespace parts;
    namespace kit = eng::kit;
    namespace ui = eng::ui;
    buildTable(e);
    // A pencil lies on the ruler, to show what the game is about; it is only a picture here.
    for (const ThingToMeasure& thing : thingsToMeasure()) {
        // name is a plain character pointer, so it is made a string to compare the text and not
        // the address.
        if (std::string(thing.name) != "Pencil") continue;
        eng::Node* pencil = buildThing(e, thing);
        // The position is the picture's centre: half its length right of the 0 mark and half its
        // thickness above the marked edge. A 10 cm object would be centred over the 5 cm mark.
        pencil->setPosition({layout::rulerX(0) + layout::cmToUnits(float(thing.cm)) / 2,
                             layout::kRulerTop + layout::cmToUnits(thing.thicknessCm) / 2, 0});
        // buildThing tags each object "Player"; this takes the pencil out of that group.
        pencil->setTag("Untagged");
    }

    eng::Node* canvas = overlay(e, "Canvas", 1);
    auto* home = canvas->add<Length3_HomeController>();
    auto* banner = kit::picture(e, canvas, "Banner", ui::at(0, 330, 1000, 240), kit::art("title_banner"));
    kit::label(e, &banner->node(), "Title", ui::at(0, 36, 700, 120), "Measuring",
               {.size = 84, .color = kit::kWhite});

    // The names given to the buttons must match the op names in the controller's describe.
    kit::playButton(e, canvas, "PlayButton", ui::at(0, 60, 260, 260))->onClickCall(*home, "Play");
    kit::textButton(e, canvas, "HowToPlayButton", ui::at(0, -150, 420, 130), "How to play", {.size = 54},
                    {home, "HowToPlay"});

    kit::roundButton(e, canvas, "ExitButton", ui::anchoredAt({0, 1}, {40, -40}, {150, 150}),
                     {.icon = "home", .call = {home, "Exit"}});
    auto* web = e.createNode("Website")->add<Length3_Web>();
    kit::roundButton(e, canvas, "WebsiteButton", ui::anchoredAt({1, 1}, {-40, -40}, {150, 150}),
                     {.icon = "web", .call = {web, "OpenWeb"}});
}

}  // namespace length
