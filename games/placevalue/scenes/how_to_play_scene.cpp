/*
 * Builds the tutorial scene from the shared world, board, shelf and control builders, then adds
 * three lesson cards and a Skip button. The finished pieces go to PlayController through its
 * public fields, and no step of the lesson runs here. The controls are built without a controller,
 * so a tap on them does nothing, while Skip is wired to the controller's "SkipBut".
 */
#include <string>

#include "games/placevalue/play_controller.h"
#include "games/placevalue/scenes/assets.h"
#include "games/placevalue/scenes/layout.h"
#include "games/placevalue/scenes/parts.h"
#include "games/placevalue/scenes/scenes.h"
#include "platform/kit/look.h"
#include "platform/kit/music.h"
#include "platform/kit/parts.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace placevalue {

namespace {

using parts::px;

struct Lesson {
    const char* name;
    const char* title;
    const char* worth;
    const char* rule;
};

// One panel for each place: its jar, what the jar is worth, and how it fits with the others.
constexpr Lesson kLessons[3] = {
    {"Panel1", "Ones", "A small jar is 1.", "Ones are the last digit of a number."},
    {"Panel2", "Tens", "A tall jar is 10.", "10 ones make 1 ten."},
    {"Panel3", "Hundreds", "A barrel is 100.", "10 tens make 1 hundred."},
};

// The place picks both the words in kLessons and the jar picture, so the two must keep the same
// order. It must be 0 to 2, as the array is read without a check.
eng::Node* lessonPanel(eng::Engine& e, eng::Node& canvas, int place) {
    const Lesson& l = kLessons[place];
    auto* card = parts::picture(e, &canvas, l.name, px(1420, 460, 940, 480), eng::kit::art("panel"));
    eng::Node* c = &card->node();
    parts::label(e, c, "Title", eng::ui::at(0, 132, 700, 100), l.title, 80)->bold = true;
    parts::picture(e, c, "Jar", eng::ui::at(-270, -10, 200, 200), parts::jarPicture(place));
    // The words stand between the jar and the card's dashed edge, 60 px in from its side.
    auto* worth = parts::label(e, c, "Worth", eng::ui::at(100, 40, 500, 90), l.worth, 58);
    worth->bold = true;
    parts::label(e, c, "Rule", eng::ui::at(100, -100, 500, 150), l.rule, 42);
    // The three cards share one spot, so each starts hidden until it is wanted.
    c->setActive(false);
    return c;
}

}  // namespace

void buildHowToPlayScene(eng::Engine& e) {
    parts::World world = parts::buildWorld(e);
    eng::Node* canvas = eng::ui::makeCanvas(e, "Canvas");
    auto* pc = e.createNode("PlayController")->add<PlayController>();
    pc->animator1 = world.bear;
    pc->PotEmpty = world.potEmpty;
    pc->PotFull = world.potFull;

    pc->txt = parts::buildBoard(e, *canvas, "", nullptr);
    parts::Shelf shelf = parts::buildShelf(e, *canvas);
    pc->Scoretxt1 = shelf.counts[0];
    pc->Scoretxt2 = shelf.counts[1];
    pc->Scoretxt3 = shelf.counts[2];
    // The pot's centre is at (1057, 216) on screen by toScreen; the plate's centre lies 40 px
    // below it.
    pc->Total = parts::label(e, canvas, "Total", px(layout::kPlateAt.x, layout::kPlateAt.y, 150, 80), "", 60);
    pc->Total->bold = true;
    pc->Total->wrap = false;
    parts::Controls controls = parts::buildControls(e, *canvas, nullptr);
    // Both arrays are indexed by place, not by screen column, so addButtons[0] is the +1 button
    // and shelfJars[0] the first of the nine ones jars.
    for (size_t place = 0; place < 3; ++place) {
        pc->addButtons.emplace_back(controls.add[place]);
        pc->shelfJars.emplace_back(shelf.jars[place][0]);
        // The count plates show when their jars come: blank, they would look like buttons that do nothing.
        shelf.counts[place]->node().parent()->setActive(false);
    }
    pc->checkButton = controls.check;

    pc->Panel1 = lessonPanel(e, *canvas, 0);
    pc->Panel2 = lessonPanel(e, *canvas, 1);
    pc->Panel3 = lessonPanel(e, *canvas, 2);

    pc->Honey = parts::makeJarTemplate(e, 0);
    pc->Honey1 = parts::makeJarTemplate(e, 1);
    pc->Honey2 = parts::makeJarTemplate(e, 2);

    parts::plateButton(e, canvas, "SkipButton", px(1700, 120, 300, 120), "Skip", 60, {pc, "SkipBut"});

    eng::kit::music(e, "GameMusic", {.folder = kSounds, .volume = 0.5f});
}

}  // namespace placevalue
