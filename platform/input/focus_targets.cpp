#include "platform/input/focus_targets.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

#include "platform/core/engine.h"
#include "platform/input/drop_place.h"
#include "platform/input/focus_order.h"
#include "platform/input/input_router.h"
#include "platform/input/screen_place.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics3d/collider3d.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_system.h"

namespace eng {

namespace {

using Kind = FocusTarget::Kind;

bool inView(Engine& engine, Vec2 p) {
    const View& v = view(engine);
    return p.x >= 0 && p.y >= 0 && p.x <= v.width && p.y <= v.height;
}

bool hasCollider(const Node& n) {
    if (auto* c = n.get<Collider2D>(); c && c->enabled()) return true;
    if (auto* c = n.get<Collider3D>(); c && c->enabled()) return true;
    return false;
}

// The pointer roles of the node's enabled components, and whether one of them drags the UI element itself
// (a scroll view drags its content, which is no piece).
unsigned rolesOf(const Node& n, bool& dragsElement) {
    unsigned roles = 0;
    dragsElement = false;
    for (const auto& c : n.components()) {
        if (!c->enabled()) continue;
        roles |= c->pointerRoles();
        if (c->handlesDrags() && !dynamic_cast<const ui::ScrollView*>(c.get())) dragsElement = true;
    }
    return roles;
}

// A UI element is visible for choosing when a press at its centre would reach it.
bool reachesUi(ui::UiSystem* ui, Node& n, Vec2 p) {
    if (!ui) return false;
    const ui::UiElement* hit = ui->hitTest(p);
    return hit && hit->target == &n;
}

std::optional<FocusTarget> uiTarget(Engine& engine, ui::UiSystem* ui, Node& n, const FocusTarget* held) {
    bool dragsElement = false;
    const unsigned roles = rolesOf(n, dragsElement);
    auto* button = n.get<ui::Button>();
    const bool pressable = button && button->enabled() && button->interactableInScene();
    Kind kind;
    if (held) {
        if (&n == held->node) {
            kind = Kind::Piece;
        } else if (!held->inWorld && (roles & kTakesDrops)) {
            kind = Kind::Place;
        } else {
            return std::nullopt;
        }
    } else if (dragsElement) {
        kind = Kind::Piece;
    } else if (pressable || (roles & kTakesPresses)) {
        kind = Kind::Press;
    } else {
        return std::nullopt;
    }
    const ui::Bounds b = n.get<ui::Rect>()->screenRect();
    const Vec2 p = b.centre();
    if (!inView(engine, p) || !reachesUi(ui, n, p)) return std::nullopt;
    return FocusTarget{.node = &n, .kind = kind, .place = p, .bounds = b};
}

// What the camera shows of a drop place: the area its mark gives; for an area in the world (a 3D collider, a
// pen) the ground it covers, the bottom of its box, not its height; else its shape as for any object.
std::optional<ui::Bounds> placeBounds(Engine& engine, Node& n, const DropPlace& drop, Camera& camera) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    auto seen = [&](Vec3 world) {
        const Vec2 p = camera.worldToScreen(world).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    auto* c = n.get<Collider3D>();
    if (drop.size.x > 0 && drop.size.y > 0) {
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f})
                seen(n.transformPoint(drop.offset + Vec3{sx * drop.size.x, sy * drop.size.y, 0}));
    } else if (c && c->enabled()) {
        const Bounds3 b = std::visit([](const auto& shape) { return boundsOf(shape); }, c->worldShape());
        for (float x : {b.lo.x, b.hi.x})
            for (float z : {b.lo.z, b.hi.z}) seen({x, b.lo.y, z});
    } else {
        return screenBounds(engine, n);
    }
    return ui::Bounds{lo, hi};
}

std::optional<FocusTarget> worldTarget(Engine& engine, ui::UiSystem* ui, Node& n, const FocusTarget* held) {
    Kind kind;
    std::optional<Vec2> place;
    if (auto* drop = n.get<DropPlace>(); drop && drop->enabled()) {
        if (!held || !held->inWorld) return std::nullopt;
        Camera* camera = mainCamera(engine);
        if (!camera) return std::nullopt;
        const Vec3 seen = camera->worldToScreen(n.transformPoint(drop->offset));
        if (!camera->orthographic && seen.z <= 0) return std::nullopt;
        kind = Kind::Place;
        place = seen.xy();
    } else {
        if (!hasCollider(n)) return std::nullopt;
        bool dragsElement = false;
        const unsigned roles = rolesOf(n, dragsElement);
        if (held && &n != held->node) return std::nullopt;
        if (roles & kDragsInWorld)
            kind = Kind::Piece;
        else if (roles & kTakesPresses)
            kind = Kind::Press;
        else
            return std::nullopt;
        std::string why;
        place = screenPlace(engine, n, why);
        // A press there must reach this object and nothing in front of it.
        if (place && (!inView(engine, *place) || (ui && ui->hitTest(*place)) ||
                      input(engine).worldObjectAt(*place) != &n))
            return std::nullopt;
    }
    if (!place || !inView(engine, *place)) return std::nullopt;
    // The ring goes round what the camera shows of the object, a drop place's area included; round a square
    // at its place when it has no shape to show. A drop place's spot lies inside its ring, wherever its
    // offset puts it.
    Camera* camera = mainCamera(engine);
    std::optional<ui::Bounds> b = kind == Kind::Place && camera
                                      ? placeBounds(engine, n, *n.get<DropPlace>(), *camera)
                                      : screenBounds(engine, n);
    const Vec2 half{70, 70};
    if (!b) b = ui::Bounds{*place - half, *place + half};
    if (kind == Kind::Place)
        b = ui::Bounds{{std::min(b->min.x, place->x), std::min(b->min.y, place->y)},
                       {std::max(b->max.x, place->x), std::max(b->max.y, place->y)}};
    return FocusTarget{.node = &n, .kind = kind, .place = *place, .bounds = *b, .inWorld = true};
}

}  // namespace

std::vector<FocusTarget> visibleButtons(Engine& engine) {
    std::vector<FocusTarget> out;
    auto* ui = engine.findSystem<ui::UiSystem>();
    if (ui) ui->ensureLaidOut();
    for (Node* n : engine.nodes()) {
        if (!n || n->isTemplate() || !n->activeInScene()) continue;
        auto* b = n->get<ui::Button>();
        if (!b || !b->enabled() || !b->interactableInScene()) continue;
        std::string why;
        std::optional<Vec2> p = screenPlace(engine, *n, why);
        if (!p || !inView(engine, *p)) continue;
        if (ui && n->get<ui::Rect>() && !reachesUi(ui, *n, *p)) continue;
        out.push_back({.node = n, .kind = Kind::Press, .place = *p});
    }
    return out;
}

std::vector<FocusTarget> focusTargets(Engine& engine, const FocusTarget* held) {
    std::vector<FocusTarget> out;
    auto* ui = engine.findSystem<ui::UiSystem>();
    if (ui) ui->ensureLaidOut();
    for (Node* n : engine.nodes()) {
        if (!n || n->destroyed() || n->isTemplate() || !n->activeInScene()) continue;
        std::optional<FocusTarget> t;
        if (auto* rect = n->get<ui::Rect>(); rect && rect->canvas()) t = uiTarget(engine, ui, *n, held);
        // A UI element may take its presses through a collider of its own, as a world object does.
        if (!t) t = worldTarget(engine, ui, *n, held);
        if (t) out.push_back(*t);
    }
    sortReadingOrder(out);
    keepGivenOrder(out);
    return out;
}

void keepGivenOrder(std::vector<FocusTarget>& targets) {
    auto rankOf = [](const FocusTarget& t) {
        const auto* o = t.node->get<FocusOrder>();
        return o && o->enabled() ? std::optional<int>(o->rank) : std::nullopt;
    };
    auto first =
        std::find_if(targets.begin(), targets.end(), [&](const FocusTarget& t) { return rankOf(t); });
    if (first == targets.end()) return;
    // Gather the ranked ones right after the first of them, then sort them among themselves.
    auto end =
        std::stable_partition(first, targets.end(), [&](const FocusTarget& t) { return bool(rankOf(t)); });
    std::stable_sort(first, end,
                     [&](const FocusTarget& a, const FocusTarget& b) { return *rankOf(a) < *rankOf(b); });
}

void sortReadingOrder(std::vector<FocusTarget>& targets) {
    std::stable_sort(targets.begin(), targets.end(),
                     [](const FocusTarget& a, const FocusTarget& b) { return a.place.y > b.place.y; });
    auto row = targets.begin();
    while (row != targets.end()) {
        const float bottom = std::min(row->bounds.min.y, row->place.y);
        auto end = row + 1;
        while (end != targets.end() && end->place.y >= bottom) ++end;
        std::stable_sort(row, end,
                         [](const FocusTarget& a, const FocusTarget& b) { return a.place.x < b.place.x; });
        row = end;
    }
}

}  // namespace eng
