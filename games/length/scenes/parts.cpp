#include "games/length/scenes/parts.h"

#include <cctype>

#include "games/length/layout.h"
#include "games/length/length3_object_move.h"
#include "platform/core/engine.h"
#include "platform/input/drop_place.h"
#include "platform/kit/parts.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/shape.h"
#include "platform/render/sprite.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace length::parts {

namespace {
using namespace layout;

const std::string kArt = "games/length/art/";
// A thin object still needs a finger's width to be picked up by.
constexpr float kMinGrip = 0.7f;

eng::Node* sprite(eng::Engine& e, const char* name, eng::Node* parent, eng::Vec2 at, eng::Vec2 size,
                  const std::string& picture, int order) {
    eng::Node* n = e.createNode(name, parent);
    n->setLocalPosition({at.x, at.y, 0});
    auto* s = n->add<eng::Sprite>();
    s->picture = picture;
    s->size = size;
    s->sortingOrder = order;
    return n;
}

// Centred on a point of the view, in reference pixels from its bottom left corner.
eng::ui::Place onScreen(float x, float y, float w, float h) {
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {w, h}};
}

void mark(eng::Engine& e, eng::Node* ruler, const std::string& name, float cm, float length, float width) {
    eng::Node* n = e.createNode(name, ruler);
    // The node sits at the mark's middle, so going down half the length leaves the top end exactly
    // on the ruler's edge, whatever the length.
    n->setLocalPosition({rulerX(cm), kRulerTop - length / 2, 0});
    auto* s = n->add<eng::Shape>();
    s->size = {width, length};
    s->color = eng::kit::kNavy;
    // The layers run table -10, ruler -5, marks -4 and objects 0, so an object laid on the ruler
    // covers its marks.
    s->sortingOrder = -4;
}

void ruler(eng::Engine& e) {
    const float left = rulerX(0) - kRulerOverhang, right = rulerX(float(kRulerCm)) + kRulerOverhang;
    eng::Node* bar = sprite(e, "Ruler", nullptr, {(left + right) / 2, (kRulerTop + kRulerBottom) / 2},
                            {right - left, kRulerTop - kRulerBottom}, kArt + "ruler.svg", -5);
    // Where a keyboard or switch user puts a picked object: it is dragged here, as a finger would.
    bar->add<eng::DropPlace>()->size = {right - left, kRulerTop - kRulerBottom};
    // The marks hang from the marked edge; their node stays at the origin, so their places are world places.
    eng::Node* marks = e.createNode("Marks");
    for (int cm = 0; cm <= kRulerCm; ++cm) {
        const float length = cm % 5 == 0 ? 0.62f : 0.45f;
        mark(e, marks, "Cm" + std::to_string(cm), float(cm), length, 0.06f);
        if (cm < kRulerCm) mark(e, marks, "HalfCm" + std::to_string(cm), cm + 0.5f, 0.26f, 0.04f);
    }

    // The numbers under the centimetre marks, drawn on a canvas of their own.
    eng::Node* numbers = overlay(e, "RulerNumbers", 0);
    const float y = screenY(kRulerTop - 0.62f - 0.34f);
    for (int cm = 0; cm <= kRulerCm; ++cm) {
        auto* l = eng::kit::label(e, numbers, "Number" + std::to_string(cm),
                                  onScreen(screenX(rulerX(float(cm))), y, 40, 34), std::to_string(cm),
                                  {.size = 19, .bold = false});
        l->wrap = false;
    }
    auto* unit = eng::kit::label(
        e, numbers, "Unit",
        onScreen(screenX(rulerX(float(kRulerCm)) - 0.9f), screenY(kRulerBottom + 0.3f), 60, 30), "cm",
        {.size = 24});
    unit->wrap = false;
}
}  // namespace

void buildTable(eng::Engine& e) {
    eng::makeMainCamera(e, kViewHalfHeight, eng::kit::kCream);
    eng::Physics2DSettings physics;
    physics.unitsPerMetre = 1;
    e.system<eng::Physics2D>().configure(physics);
    // The full height is twice the half height, and 16/9 of that is the half height times 32/9, so
    // the table fills a 16:9 view.
    sprite(e, "Table", nullptr, {0, 0}, {kViewHalfHeight * 32 / 9, 2 * kViewHalfHeight}, kArt + "table.svg",
           -10);
    ruler(e);
}

// Turns a name into a file name by lowering capitals and putting an underscore before those that
// are not first: "PaperClip" would give "paper_clip.svg". The casts matter because isupper and
// tolower are undefined for negative char values.
std::string pictureOf(const ThingToMeasure& thing) {
    std::string file;
    for (const char* c = thing.name; *c; ++c) {
        if (std::isupper(static_cast<unsigned char>(*c)) && !file.empty()) file += '_';
        file += char(std::tolower(static_cast<unsigned char>(*c)));
    }
    return kArt + file + ".svg";
}

eng::Node* buildThing(eng::Engine& e, const ThingToMeasure& thing) {
    const eng::Vec2 size{cmToUnits(float(thing.cm)), cmToUnits(thing.thicknessCm)};
    eng::Node* n = sprite(e, thing.name, nullptr, thing.home, size, pictureOf(thing), 0);
    n->setTag("Player");
    // The size is set before the turn, so size.x remains the length to be measured even when the
    // object stands upright.
    if (thing.standsUp) n->setEulerAngles({0, 0, 90});
    // Only the collider is widened, not the picture: a thickness of 0.3 gets a grip of 0.7, while
    // 1.2 stays 1.2.
    n->add<eng::BoxCollider2D>(eng::Vec2{size.x, size.y < kMinGrip ? kMinGrip : size.y});
    auto* move = n->add<Length3_ObjectMove>();
    move->originPos = {thing.home.x, thing.home.y, 0};
    // Lying along the ruler, its left end on 0 and its lower side on the marked edge.
    move->endPos = {kRulerZeroX + size.x / 2, kRulerTop + size.y / 2, 0};
    move->rotateObj = thing.standsUp;
    move->value = thing.cm;
    return n;
}

eng::Node* overlay(eng::Engine& e, const char* name, int sortingOrder) {
    return eng::ui::makeCanvas(e, name, sortingOrder);
}

}  // namespace length::parts
