#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/view.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"

namespace eng::ui {

struct Parts {
    Rect* rect = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;
    Button* button = nullptr;
    Group* group = nullptr;
    ScrollView* scroll = nullptr;
};

// Canvas units to world: an affine map onto the plane of the canvas. Screen canvases use screen pixels as
// canvas units; a world-space canvas uses its node's local units.
struct Layout::Map {
    Vec3 origin;
    Vec3 ax{1, 0, 0};
    Vec3 ay{0, 1, 0};
    const Camera* projector = nullptr;  // world-space canvases: the camera that puts them on screen
    bool worldSpace = false;
    float screenPerUnit = 1;

    Vec3 toWorld(Vec2 p) const { return origin + ax * p.x + ay * p.y; }
    Vec2 fromWorld(Vec3 w) const {
        Vec3 d = w - origin;
        float xx = ax.dot(ax), yy = ay.dot(ay);
        return {xx > 0 ? d.dot(ax) / xx : 0, yy > 0 ? d.dot(ay) / yy : 0};
    }
    Bounds toScreen(const Bounds& b) const {
        if (!worldSpace) return b;
        if (!projector) return {{1, 1}, {0, 0}};  // nothing shows it, so nothing can hit it
        constexpr float inf = std::numeric_limits<float>::infinity();
        Bounds s{{inf, inf}, {-inf, -inf}};
        for (Vec2 corner : {b.min, b.max, Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.min.y}}) {
            Vec2 p = projector->worldToScreen(toWorld(corner)).xy();
            s.min = {std::min(s.min.x, p.x), std::min(s.min.y, p.y)};
            s.max = {std::max(s.max.x, p.x), std::max(s.max.y, p.y)};
        }
        return s;
    }
};

// What the layout carries from a node down to its children.
struct Layout::Frame {
    Bounds bounds;    // the rectangle children are anchored in, canvas units
    Vec2 unit{1, 1};  // canvas units per reference pixel
    // The node's world transform, so that children turn world positions into local ones without walking up.
    Vec3 pos;
    Quat rot;
    Vec3 scale{1, 1, 1};
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    Node* button = nullptr;  // the nearest node at or above this one with an enabled button
    bool clipped = false;    // inside a scroll view: only the part within its rectangle shows and takes hits
    Bounds clip;             // screen pixels
};

struct Layout::Root {
    Map map;
    Frame frame;
};

namespace {

// Exact class checks by description: far cheaper than a cast per class per component on every press.
Parts partsOf(const Node& n) {
    static const ClassInfo* const rectInfo = &Rect::staticInfo();
    static const ClassInfo* const imageInfo = &Image::staticInfo();
    static const ClassInfo* const labelInfo = &Label::staticInfo();
    static const ClassInfo* const buttonInfo = &Button::staticInfo();
    static const ClassInfo* const groupInfo = &Group::staticInfo();
    static const ClassInfo* const scrollInfo = &ScrollView::staticInfo();
    Parts p;
    for (auto& c : n.components()) {
        Component* raw = c.get();
        const ClassInfo* ci = &raw->classInfo();
        if (ci == rectInfo) {
            if (!p.rect) p.rect = static_cast<Rect*>(raw);
        } else if (!raw->enabled()) {
            continue;
        } else if (ci == imageInfo) {
            if (!p.image) p.image = static_cast<Image*>(raw);
        } else if (ci == labelInfo) {
            if (!p.label) p.label = static_cast<Label*>(raw);
        } else if (ci == buttonInfo) {
            if (!p.button) p.button = static_cast<Button*>(raw);
        } else if (ci == groupInfo) {
            if (!p.group) p.group = static_cast<Group*>(raw);
        } else if (ci == scrollInfo) {
            if (!p.scroll) p.scroll = static_cast<ScrollView*>(raw);
        }
    }
    return p;
}

Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 absXY(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y)}; }

}  // namespace

Layout::Root Layout::prepare(Canvas& canvas) {
    Node& n = canvas.node();
    const View& v = eng::view(canvas.engine());
    Root r;
    const float sf = canvas.scaleFactor();
    r.frame.unit = {sf, sf};

    const Node* parent = n.parent();
    const Vec3 pp = parent ? parent->position() : Vec3{};
    const Quat pr = parent ? parent->rotation() : Quat{};
    const Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};

    Camera* cam = canvas.renderMode == RenderMode::ScreenOverlay ? nullptr : canvas.viewCamera();
    if (canvas.renderMode == RenderMode::WorldSpace) {
        r.map.worldSpace = true;
        r.map.projector = cam;
        if (const Rect* own = n.get<Rect>()) {
            Vec2 size = own->sizeDelta;
            r.frame.bounds = {-mul(size, own->pivot), mul(size, Vec2{1, 1} - own->pivot)};
        }
        r.map.origin = n.transformPoint({0, 0, 0});
        r.map.ax = n.transformPoint({1, 0, 0}) - r.map.origin;
        r.map.ay = n.transformPoint({0, 1, 0}) - r.map.origin;
        if (cam) {
            Vec3 a = cam->worldToScreen(r.map.origin), b = cam->worldToScreen(r.map.origin + r.map.ay);
            r.map.screenPerUnit = (b.xy() - a.xy()).length();
        }
    } else {
        r.frame.bounds = {{0, 0}, {v.width, v.height}};
        if (cam) {
            // The canvas stands planeDistance in front of the camera, facing it, one screen pixel to the
            // unit.
            const float d = canvas.planeDistance;
            r.map.origin = cam->screenToWorld({0, 0, d});
            r.map.ax = cam->screenToWorld({1, 0, d}) - r.map.origin;
            r.map.ay = cam->screenToWorld({0, 1, d}) - r.map.origin;
            float s = r.map.ay.length();
            n.setLocalRotation(pr.inverse() * cam->node().rotation());
            n.setLocalScale(Vec3{s, s, s}.unscaled(ps));
        }
        Vec3 world = r.map.toWorld(r.frame.bounds.centre());
        n.setLocalPosition(pr.inverse().rotate(world - pp).unscaled(ps));
    }
    r.frame.pos = pp + pr.rotate(ps.scaled(n.localPosition()));
    r.frame.rot = pr * n.localRotation();
    r.frame.scale = ps.scaled(n.localScale());

    // The canvas's own rectangle is the canvas: the whole view, or the world canvas's size.
    if (Rect* own = n.get<Rect>()) {
        own->bounds_ = r.frame.bounds;
        own->screen_ = r.map.toScreen(r.frame.bounds);
        own->unit_ = r.frame.unit;
        own->lastLocal_ = n.localPosition();
        own->placed_ = true;
    }
    return r;
}

void Layout::placeRect(Rect& r, Node& n, const Frame& p, Frame& f, const Map& map) {
    const Vec2 psize = p.bounds.size();
    const Vec2 aMin = p.bounds.min + mul(r.anchorMin, psize);
    const Vec2 aMax = p.bounds.min + mul(r.anchorMax, psize);
    const Vec2 own = absXY(n.localScale());
    // Scale works about the pivot, on the anchored size as well as on sizeDelta.
    const Vec2 size = mul(aMax - aMin + mul(r.sizeDelta, p.unit), own);
    const Vec2 pivotAt = aMin + mul(aMax - aMin, r.pivot) + mul(r.anchoredPosition, p.unit);
    Bounds b{pivotAt - mul(size, r.pivot), pivotAt - mul(size, r.pivot) + size};

    // A local position the layout did not write was put there by a script, a tween or a re-parent: the
    // rectangle follows it. A rectangle never laid out takes a non-zero position the same way, so a copy
    // made at a given place appears there.
    const Vec3 local = n.localPosition();
    if (r.placed_ ? !(local == r.lastLocal_) : !(local == Vec3{})) {
        Vec2 want = map.fromWorld(p.pos + p.rot.rotate(p.scale.scaled(local)));
        Vec2 d = want - b.centre();
        if (p.unit.x != 0) r.anchoredPosition.x += d.x / p.unit.x;
        if (p.unit.y != 0) r.anchoredPosition.y += d.y / p.unit.y;
        b = b.shifted(d);
    }

    const Vec3 world = map.toWorld(b.centre());
    const Vec3 newLocal = p.rot.inverse().rotate(world - p.pos).unscaled(p.scale);
    n.setLocalPosition(newLocal);
    r.lastLocal_ = newLocal;
    r.placed_ = true;
    r.bounds_ = b;
    r.screen_ = map.toScreen(b);
    r.unit_ = p.unit;

    f.bounds = b;
    f.unit = mul(p.unit, own);
    f.pos = world;
}

Layout::Frame Layout::step(Node& n, const Frame& p, const Parts& pt, const Map& map) {
    Frame f = p;
    if (pt.rect)
        placeRect(*pt.rect, n, p, f, map);
    else
        f.pos = p.pos + p.rot.rotate(p.scale.scaled(n.localPosition()));
    f.rot = p.rot * n.localRotation();
    f.scale = p.scale.scaled(n.localScale());
    gate(f, n, pt);
    return f;
}

void Layout::gate(Frame& f, Node& n, const Parts& pt) {
    if (const Group* g = pt.group) {
        f.alpha *= g->alpha;
        f.blocks = f.blocks && g->blocksRaycasts;
        f.interactable = f.interactable && g->interactable;
    }
    if (pt.button) f.button = &n;
    if (pt.scroll && pt.rect) {
        const Bounds& view = pt.rect->screen_;
        f.clip = f.clipped ? Bounds{{std::max(f.clip.min.x, view.min.x), std::max(f.clip.min.y, view.min.y)},
                                    {std::min(f.clip.max.x, view.max.x), std::min(f.clip.max.y, view.max.y)}}
                           : view;
        f.clipped = true;
    }
}

void Layout::emit(Node& n, Rect& rect, const Parts& pt, const Frame& parentClip, const Frame& f,
                  const Map& map, const Canvas& canvas, std::vector<UiElement>& out) {
    const bool hits = (pt.image && pt.image->raycastTarget) || pt.button;
    if (!pt.image && !pt.label && !hits) return;
    UiElement e;
    e.node = &n;
    e.rect = &rect;
    e.image = pt.image;
    e.label = pt.label;
    e.button = pt.button;
    e.target = f.button ? f.button : &n;
    e.canvas = &canvas;
    e.screen = rect.screen_;
    e.pixelScale = f.unit.y * map.screenPerUnit;
    e.alpha = f.alpha;
    e.takesHits = hits && f.blocks;
    e.interactable = f.interactable;
    if (parentClip.clipped) {
        e.clipped = true;
        e.clip = parentClip.clip;
    }
    out.push_back(e);
}

void Layout::visit(Node& n, const Frame& parent, const Map& map, const Canvas& canvas,
                   std::vector<UiElement>* out) {
    if (!n.activeSelf() || n.destroyed()) return;
    const Parts pt = partsOf(n);
    const Frame f = step(n, parent, pt, map);
    if (out && pt.rect) emit(n, *pt.rect, pt, parent, f, map, canvas, *out);
    for (size_t i = 0; i < n.childCount(); ++i) visit(*n.child(i), f, map, canvas, out);
}

void Layout::canvas(Canvas& canvas, std::vector<UiElement>* out) {
    Node& n = canvas.node();
    Root root = prepare(canvas);
    // The canvas node's own parts (a backdrop image, a group over everything) count like any element's,
    // except that its rectangle is the canvas itself.
    const Parts pt = partsOf(n);
    Frame f = root.frame;
    gate(f, n, pt);
    if (out && pt.rect) emit(n, *pt.rect, pt, root.frame, f, root.map, canvas, *out);
    for (size_t i = 0; i < n.childCount(); ++i) visit(*n.child(i), f, root.map, canvas, out);
}

bool Layout::path(Rect& rect, bool subtree) {
    // The chain from the topmost canvas down to the rect.
    std::vector<Node*> chain;
    size_t top = 0;
    Canvas* canvas = nullptr;
    for (Node* n = &rect.node(); n; n = n->parent()) {
        chain.push_back(n);
        if (Canvas* c = n->get<Canvas>()) {
            canvas = c;
            top = chain.size() - 1;
        }
    }
    if (!canvas) {
        rect.bounds_ = rect.screen_ = {};
        return false;
    }
    Root root = prepare(*canvas);
    Frame f = root.frame;
    gate(f, canvas->node(), partsOf(canvas->node()));
    for (size_t i = top; i-- > 0;) f = step(*chain[i], f, partsOf(*chain[i]), root.map);
    if (subtree) {
        Node& n = rect.node();
        for (size_t i = 0; i < n.childCount(); ++i) visit(*n.child(i), f, root.map, *canvas, nullptr);
    }
    return true;
}

}  // namespace eng::ui
