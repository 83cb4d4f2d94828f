/*
 * Builds the demonstration: the table, a key with a hand on it, the script that slides the key,
 * and a canvas with the instructions, the reading and Skip. The script gets the key, the hand and
 * the reading through its fields and leaves alone any that is unset.
 */
#include <string>

#include "games/length/length3_play_controller.h"
#include "games/length/objects.h"
#include "games/length/scenes/parts.h"
#include "games/length/scenes/scenes.h"
#include "platform/core/engine.h"
#include "platform/kit/parts.h"
#include "platform/render/sprite.h"
#include "platform/ui/builders.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace length {

void buildHowToPlay(eng::Engine& e) {
    using namespace parts;
    namespace kit = eng::kit;
    namespace ui = eng::ui;
    buildTable(e);
    eng::Node* key = buildThing(e, demonstrationKey());
    // A hand holds the key by its blade, so the slide reads as a drag.
    eng::Node* hand = e.createNode("Hand", key);
    // The hand is the key's child, so it follows the slide with no code of its own; this offset is
    // in the key's space, right of and below its centre.
    hand->setLocalPosition({0.84f, -0.675f, 0});
    auto* glove = hand->add<eng::Sprite>();
    glove->picture = "games/length/art/hand.svg";
    glove->size = {1.6f, 1.6f};
    // Above the key, which buildThing draws at order 0.
    glove->sortingOrder = 2;
    auto* show = e.createNode("PlayController")->add<Length3_PlayController>();
    show->obj = key;
    show->hand = hand;

    eng::Node* canvas = overlay(e, "Canvas", 1);
    auto* card = kit::picture(e, canvas, "HowToPlay", ui::at(0, 300, 1500, 330), kit::art("panel"));
    kit::label(e, &card->node(), "Text", ui::at(0, 0, 1300, 250),
               "Drag an object down onto the ruler. Its end goes on 0, so the ruler shows how long it is. "
               "Then press Submit.",
               {.size = 44});
    // Over the ruler where the key ends, once it lies there.
    ui::Label* reading = kit::label(e, canvas, "Reading", ui::at(-423, -150, 300, 100),
                                    std::to_string(demonstrationKey().cm) + " cm", {.size = 72});
    // Hidden until the controller shows it on the key's arrival. The text follows the key's cm,
    // but the label's place is fixed, so a key of another length needs it moved.
    reading->node().setActive(false);
    show->reading = &reading->node();
    // Same corner, offset and size as the Submit panel in the play scene.
    kit::textButton(e, canvas, "SkipButton", ui::anchoredAt({1, 0}, {-20, 150}, {290, 140}), "Skip",
                    {.size = 56}, {show, "SkipButton"});
}

}  // namespace length
