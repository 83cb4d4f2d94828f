/*
 * Builds the pieces the place-value scenes are put together from. The world's pieces are sprites
 * in world units, stacked by sorting order; the shelf, board and buttons are UI placed in
 * reference pixels through px. Places count from ones (0) to hundreds (2) while screen columns run
 * from hundreds to ones, so the builders turn one into the other with 2 - column and return their
 * arrays by place. The returned structs hold pointers to the new nodes, for a scene to pass to its
 * controller.
 */
#include "games/placevalue/scenes/parts.h"

#include <algorithm>
#include <cmath>

#include "games/placevalue/honey_destroy.h"
#include "games/placevalue/jar_places.h"
#include "games/placevalue/scenes/assets.h"
#include "games/placevalue/scenes/layout.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animation_controller.h"
#include "platform/anim/animation_player.h"
#include "platform/anim/picture_target.h"
#include "platform/core/engine.h"
#include "platform/kit/look.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace placevalue::parts {

namespace {

// From back to front: the meadow, the bear, the pot, then a flying jar, which must stay in front
// of the pot until it reaches the mouth.
constexpr int kBackOrder = -10, kBearOrder = 1, kPotOrder = 2, kJarOrder = 5;

// The position is local: with a parent it is an offset from that parent, without one a point in
// the world.
eng::Node* sprite(eng::Engine& e, std::string name, const std::string& file, eng::Vec3 at, eng::Vec2 size,
                  int order, eng::Node* parent = nullptr) {
    eng::Node* n = e.createNode(std::move(name), parent);
    n->setLocalPosition(at);
    auto* s = n->add<eng::Sprite>();
    s->picture = file;
    s->size = size;
    s->sortingOrder = order;
    return n;
}

// The walk: a step every quarter second, bobbing, while the bear crosses from beyond the left edge to its
// place. It arrives a little before the scene stops it, and stands there.
eng::AnimClipRef walkClip() {
    const std::string steps[2] = {kArt + "bear_walk2.svg", kArt + "bear_walk1.svg"};
    const std::string standing = kArt + "bear.svg";
    const int frames = int(layout::kWalkSeconds * 30);
    // The pictures' names are captured by value, because the clip is played after this function
    // has returned.
    return eng::makeSampledClip(
        "Walk", 30, frames,
        [steps, standing](eng::Node& n, float t) {
            // t runs from 0 to 1 over the clip, so the bear arrives at 0.95 of the two seconds,
            // 1.9 s, and stands for the last tenth.
            const float u = std::min(1.0f, t / 0.95f);
            // Two seconds at four steps each make eight steps: t = 0.2 gives 1.6, so step 1, and t
            // = 0.5 gives 4, so step 0.
            const int step = int(t * layout::kWalkSeconds * 4) % 2;
            const bool walking = u < 1;
            eng::Vec3 p = layout::kBearFrom + (layout::kBearAt - layout::kBearFrom) * u;
            // Only the second step is raised, and not once the bear has arrived, so it ends
            // exactly at kBearAt.
            if (walking && step == 1) p.y += 0.08f;
            n.setLocalPosition(p);
            eng::showPicture(n, walking ? steps[step] : standing);
        },
        false);
}

// A tapped jar's flight: up a little and over into the pot's mouth, shrinking as it goes in.
eng::AnimClipRef flightClip(eng::Vec3 from) {
    // The clip sets the jar's position within its root, so the path is an offset from the start.
    // It ends in the mouth only when the root stands at `from`.
    const eng::Vec3 to = layout::kPotMouth - from;
    return eng::makeSampledClip(
        "Fly", 30, 30,
        [to](eng::Node& n, float t) {
            // The flight is over at 0.8 of the clip; for the rest the jar stays in the mouth at
            // its final size.
            const float u = std::min(1.0f, t / 0.8f);
            // Half a sine wave: nothing at both ends, so the start and the mouth are met exactly,
            // and 0.9 units in the middle.
            const float lift = 0.9f * std::sin(u * 3.14159265f);
            n.setLocalPosition({to.x * u, to.y * u + lift, 0});
            // The square keeps most of the shrinking for the end: the scale is still 0.86 halfway
            // and 0.45 in the mouth.
            const float s = 1 - 0.55f * u * u;
            n.setLocalScale({s, s, 1});
            // The jar leans up to 25 degrees the way it travels: clockwise when the mouth is to
            // the right, counter-clockwise when it is to the left.
            n.setLocalEulerAngles({0, 0, -25 * u * (to.x >= 0 ? 1 : -1)});
        },
        false);
}

}  // namespace

// Both anchors are in the parent's bottom left corner and the pivot is in the middle, so w and h
// are the true size whatever the parent's size.
eng::ui::Place px(float x, float y, float w, float h) {
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {w, h}};
}

World buildWorld(eng::Engine& e) {
    eng::makeMainCamera(e, layout::kViewSize, eng::Color::rgb(0x5BC0F8));
    // kViewSize is half the view's height, so h is 10 and the meadow 17.8 wide. Multiplying h by
    // 1920 first keeps the sum in floats; 1920 / 1080 alone would be the integer 1.
    const float h = 2 * layout::kViewSize;
    sprite(e, "Meadow", kArt + "background.svg", {0, 0, 0}, {h * 1920 / 1080, h}, kBackOrder);

    World w;
    eng::Node* bear = sprite(e, "Bear", kArt + "bear.svg", layout::kBearAt,
                             {layout::kBearSize, layout::kBearSize}, kBearOrder);
    auto idle = eng::makePictureClip("Idle", 1, {kArt + "bear.svg"});
    w.bear = bear->add<eng::AnimationController>(idle);
    // The walk's first frame moves the bear from its place to beyond the left edge, so a scene
    // that leaves "bearmove" unset keeps it standing beside the pot.
    w.bear->addBool("bearmove").when("bearmove", walkClip());

    const eng::Vec2 pot{layout::kPotSize, layout::kPotSize};
    // Both looks stand on the same spot with the same order, and neither is hidden here: showing
    // one at a time is up to the holder of World.
    w.potEmpty = sprite(e, "PotEmpty", kArt + "pot_empty.svg", layout::kPotAt, pot, kPotOrder);
    w.potFull = sprite(e, "PotFull", kArt + "pot_full.svg", layout::kPotAt, pot, kPotOrder);
    return w;
}

// A place outside 0 to 2 is clamped to the nearest: -1 gives the ones jar, 7 the hundreds jar.
std::string jarPicture(int place) {
    static const char* const names[] = {"jar_one.svg", "jar_ten.svg", "jar_hundred.svg"};
    return kArt + names[std::clamp(place, 0, 2)];
}

// Unlike jarPicture this reads its tables without clamping, so place must be 0 to 2. A copy must
// be put at the same jar point the flight was worked out from.
eng::Node* makeJarTemplate(eng::Engine& e, int place) {
    static const char* const names[] = {"OneJar", "TenJar", "HundredJar"};
    static const eng::Vec3 from[] = {kOneJarAt, kTenJarAt, kHundredJarAt};
    static const float sizes[] = {0.9f, 1.05f, 1.2f};
    eng::Node* root = e.createTemplate(names[place]);
    root->add<HoneyDestroy>();
    const float s = sizes[place];
    // The picture is a child of the root, so the flight moves and shrinks the child while the
    // root, which carries HoneyDestroy, stays where it was put.
    eng::Node* jar = sprite(e, "Jar", jarPicture(place), {0, 0, 0}, {s, s}, kJarOrder, root);
    jar->add<eng::AnimationPlayer>(flightClip(from[place]));
    return root;
}

Shelf buildShelf(eng::Engine& e, eng::Node& canvas) {
    Shelf shelf;
    const float left = layout::kColumnX[0], right = layout::kColumnX[2];
    const float mid = (left + right) / 2;
    // Centred on the middle row, y 772. The jars span x 1345 to 1885 and the shelf 1335 to 1895,
    // so a wider step or jar needs a wider shelf.
    picture(e, &canvas, "Shelf", px(mid, layout::kShelfTopY - layout::kJarStep, 560, 200),
            kArt + "shelf.svg");
    // The headers are listed by column but jarNames by place, so the two run in opposite orders.
    static const char* const headers[] = {"Hundreds", "Tens", "Ones"};
    static const char* const jarNames[] = {"Ohoney", "Thoney", "Hhoney"};
    for (int column = 0; column < 3; ++column) {
        const int place = 2 - column;  // hundreds on the left, ones on the right
        const float x = layout::kColumnX[column];
        label(e, &canvas, std::string(headers[column]) + "Header", px(x, layout::kHeaderY, 184, 50),
              headers[column], 30)
            ->bold = true;
        for (int k = 0; k < 9; ++k) {
            // Nine jars fill three rows from the top left: for tens, k = 5 is the right jar of the
            // middle row, at (1673, 772), named "Thoney6".
            const float jx = x + float(k % 3 - 1) * layout::kJarStep;
            const float jy = layout::kShelfTopY - float(k / 3) * layout::kJarStep;
            auto* jar = picture(e, &canvas, jarNames[place] + std::to_string(k + 1),
                                px(jx, jy, layout::kJarSize, layout::kJarSize), jarPicture(place));
            shelf.jars[size_t(place)][size_t(k)] = &jar->node();
        }
        auto* plate = picture(e, &canvas, std::string(headers[column]) + "Plate",
                              px(x, layout::kCountY, 160, 76), eng::kit::art("button_panel"));
        plate->color = kCream;
        // The label must stay a direct child of its plate: the tutorial hides the plate as the
        // count's parent.
        auto* count = label(e, &plate->node(), "Count", eng::ui::at(0, 4, 150, 70), "", 52);
        count->bold = true;
        count->wrap = false;
        shelf.counts[size_t(place)] = count;
    }
    return shelf;
}

eng::ui::Label* buildBoard(eng::Engine& e, eng::Node& canvas, const std::string& promptText,
                           eng::Node** prompt) {
    auto* board = picture(e, &canvas, "Board", px(layout::kBoardAt.x, layout::kBoardAt.y, 620, 300),
                          eng::kit::art("panel"));
    eng::ui::Label* p = label(e, &board->node(), "NumText", eng::ui::at(0, 80, 540, 60), promptText, 44);
    // The prompt's node is handed out only on request; a caller with no use for it passes null.
    if (prompt) *prompt = &p->node();
    auto* big = label(e, &board->node(), "Number", eng::ui::at(0, -30, 560, 160), "", 104);
    big->bold = true;
    big->wrap = false;
    return big;
}

eng::ui::Image* picture(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                        const std::string& file) {
    return eng::kit::picture(e, parent, std::move(name), place, file);
}

eng::ui::Label* label(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                      std::string text, float size, eng::Color color) {
    return eng::kit::label(e, parent, std::move(name), place, std::move(text),
                           {.size = size, .color = color, .bold = false});
}

eng::ui::Button* plateButton(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                             const std::string& text, float size, const eng::kit::Call& call,
                             const std::string& face) {
    auto* b = eng::kit::textButton(e, parent, std::move(name), place, text, {.size = size}, call);
    // With no face given, the button keeps the picture textButton chose.
    if (!face.empty()) {
        // A face of its own is drawn whole: the plate's parts would stretch its tick.
        auto* plate = b->node().get<eng::ui::Image>();
        plate->picture = face;
        plate->border = eng::kit::plateBorder(face);
    }
    // The plate's face is its upper part; the rim below it is its shadow.
    if (eng::Node* words = b->node().findChild("Text")) {
        // The word's box is 30 px smaller than the button each way and raised 8 px: a 176 by 120
        // button gets 146 by 90.
        eng::ui::apply(*words->get<eng::ui::Rect>(), eng::ui::at(0, 8, place.size.x - 30, place.size.y - 30));
        words->get<eng::ui::Label>()->wrap = false;
    }
    return b;
}

Controls buildControls(eng::Engine& e, eng::Node& canvas, eng::Component* controller) {
    Controls c;
    c.row = eng::ui::makeRect(e, &canvas, "ButtonCanvas", eng::ui::fill());
    // Each button goes through here once built: with a controller its click calls the named
    // method, without one it is made inert and the name goes unused.
    const auto bind = [controller](eng::ui::Button* b, const char* op) {
        if (controller) {
            b->onClickCall(*controller, op);
        } else {
            // Both switches are needed: the first stops presses, the second keeps the picture from
            // catching the pointer.
            b->interactable = false;
            b->node().get<eng::ui::Image>()->raycastTarget = false;
        }
        return &b->node();
    };
    struct Add {
        const char* name;
        const char* text;
        const char* op;
    };
    // Listed by column, left to right; the last string is the name of the controller method to
    // call, so it must match one exactly.
    static const Add adds[] = {
        {"HundredsButton", "+100", "hundreds"}, {"TensButton", "+10", "tens"}, {"OnesButton", "+1", "once"}};
    // The index is turned round on storing: column 0, "+100", goes to add[2].
    for (int column = 0; column < 3; ++column)
        c.add[size_t(2 - column)] = bind(
            plateButton(e, c.row, adds[column].name,
                        px(layout::kColumnX[column], layout::kAddButtonY, 176, 120), adds[column].text, 56),
            adds[column].op);
    // No call is given, as bind does the wiring below. The word is placed again afterwards because
    // plateButton has already centred it: its new box runs from -95 to 195 on a face from -210 to
    // 210, clear of the left quarter that ends at -105.
    eng::ui::Button* check =
        plateButton(e, c.row, "SubmitButton", px(layout::kSubmitAt.x, layout::kSubmitAt.y, 420, 132), "Check",
                    60, {}, kArt + "button_check.svg");
    // The tick takes the face's left quarter; the word stands in the rest.
    eng::ui::apply(*check->node().findChild("Text")->get<eng::ui::Rect>(), eng::ui::at(50, 8, 290, 102));
    c.check = bind(check, "Submit");
    return c;
}

// Only describes the panel; no node is made here. For a card 600 high the dashed edge is at 225
// and the title's centre at 170, so its 100 px box starts 5 px below the edge.
eng::kit::Panel panel(std::string name, eng::Vec2 cardSize, const std::string& title) {
    return {.name = std::move(name),
            .cardName = "Card",
            .card = eng::ui::at(0, 0, cardSize.x, cardSize.y),
            .title = title,
            // Under the dashed edge, which lies an eighth of the card in from its top.
            .titlePlace = eng::ui::at(0, cardSize.y * 0.375f - 55, cardSize.x - 160, 100),
            .titleStyle = {.size = 84}};
}

}  // namespace placevalue::parts
