#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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
// canvas units; a world-space canvas uses its node's local units. An overlay's map is the identity.
struct Layout::Map {
    Vec3 origin;
    Vec3 ax{1, 0, 0};
    Vec3 ay{0, 1, 0};
    float invXX = 1, invYY = 1;  // 1 / |ax|^2 and 1 / |ay|^2
    bool identity = true;
    // World-space canvases: the camera that puts them on screen, taken once per layout (the camera's own
    // conversion walks its node's ancestors and finds the view on every call).
    struct Projector {
        Vec3 pos;
        Quat inv;
        bool turned = false;  // the camera is turned: most are not, and the turn costs most of a projection
        bool ortho = true;
        float halfH = 1, tanHalf = 0, aspect = 1, width = 1, height = 1;
        void take(const Camera& cam, const View& v) {
            pos = cam.node().position();
            inv = cam.node().rotation().inverse();
            turned = !(inv == Quat{});
            ortho = cam.orthographic;
            halfH = cam.viewSize;
            tanHalf = std::tan(cam.fieldOfView * 0.5f * kDegToRad);
            aspect = v.aspect();
            width = v.width;
            height = v.height;
        }
        // As Camera::worldToScreen, from the camera's own space.
        Vec2 toScreen(Vec3 local) const {
            const float hh = ortho ? halfH : local.z * tanHalf, hw = hh * aspect;
            if (hh == 0 || hw == 0) return {0.5f * width, 0.5f * height};
            return {(0.5f + 0.5f * local.x / hw) * width, (0.5f + 0.5f * local.y / hh) * height};
        }
    };
    Projector proj;
    bool hasProjector = false;
    // The canvas's map in the camera's space, so that a corner is put on screen without a turn of its own.
    Vec3 camOrigin, camX, camY;
    bool worldSpace = false;
    float screenPerUnit = 1;

    void set(Vec3 o, Vec3 x, Vec3 y) {
        origin = o;
        ax = x;
        ay = y;
        float xx = x.dot(x), yy = y.dot(y);
        invXX = xx > 0 ? 1 / xx : 0;
        invYY = yy > 0 ? 1 / yy : 0;
        identity = false;
    }
    // After set, with the projector taken.
    void aim() {
        const Quat& q = proj.inv;
        camOrigin = proj.turned ? q.rotate(origin - proj.pos) : origin - proj.pos;
        camX = proj.turned ? q.rotate(ax) : ax;
        camY = proj.turned ? q.rotate(ay) : ay;
    }
    Vec3 toWorld(Vec2 p) const { return identity ? Vec3{p.x, p.y, 0} : origin + ax * p.x + ay * p.y; }
    Vec2 fromWorld(Vec3 w) const {
        if (identity) return {w.x, w.y};
        Vec3 d = w - origin;
        return {d.dot(ax) * invXX, d.dot(ay) * invYY};
    }
    // World-space canvases only: the screen box around the projected corners.
    Bounds project(const Bounds& b) const {
        if (!hasProjector) return {{1, 1}, {0, 0}};  // nothing shows it, so nothing can hit it
        constexpr float inf = std::numeric_limits<float>::infinity();
        Bounds s{{inf, inf}, {-inf, -inf}};
        for (Vec2 corner : {b.min, b.max, Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.min.y}}) {
            Vec2 p = proj.toScreen(camOrigin + camX * corner.x + camY * corner.y);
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
    // UI is rarely turned, so the rotation is skipped while it is the identity.
    Vec3 pos;
    Quat rot;
    Vec3 scale{1, 1, 1};
    Vec3 invScale{1, 1, 1};
    bool turned = false;
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    Node* button = nullptr;  // the nearest node at or above this one with an enabled button
    bool clipped = false;    // inside a scroll view: only the part within its rectangle shows and takes hits
    Bounds clip;             // screen pixels

    Vec3 toWorld(Vec3 local) const {
        Vec3 v = local.scaled(scale);
        return pos + (turned ? rot.rotate(v) : v);
    }
    Vec3 toLocal(Vec3 world) const {
        Vec3 d = world - pos;
        return (turned ? rot.inverse().rotate(d) : d).scaled(invScale);
    }
    // This frame's transform followed by a node's local rotation and scale.
    void descend(Quat localRot, Vec3 localScale) {
        if (turned || !(localRot == Quat{})) {
            rot = rot * localRot;
            turned = !(rot == Quat{});
        }
        if (!(localScale == Vec3{1, 1, 1})) {
            scale = scale.scaled(localScale);
            invScale = {scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0,
                        scale.z != 0 ? 1 / scale.z : 0};
        }
    }
};

struct Layout::Root {
    Map map;
    Frame frame;
};

namespace {

// Exact class checks by the class description's address: a cast (or a type-identity comparison, which may
// compare names) per class per component would dominate a press.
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

Canvas* canvasOf(const Node& n) {
    static const ClassInfo* const canvasInfo = &Canvas::staticInfo();
    for (auto& c : n.components())
        if (&c->classInfo() == canvasInfo) return static_cast<Canvas*>(c.get());
    return nullptr;
}

bool sameBits(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool sameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void Layout::switchMode(Canvas& canvas, std::vector<std::pair<Node*, Vec2>>& kept) {
    Node& n = canvas.node();
    const View& v = eng::view(canvas.engine());
    const RenderMode was = canvas.laidOutMode_;
    Camera* cam = canvas.viewCamera();
    // Where each child's centre is on screen now, under the mode it was laid out in.
    kept.clear();
    for (size_t i = 0; i < n.childCount(); ++i) {
        Node* child = n.child(i);
        if (!child->get<Rect>()) continue;
        const Vec3 w = child->position();
        if (was == RenderMode::ScreenOverlay)
            kept.emplace_back(child, w.xy());
        else if (cam)
            kept.emplace_back(child, cam->worldToScreen(w).xy());
    }
    if (canvas.renderMode == RenderMode::ScreenOverlay) {
        n.setRotation(Quat{});
        const Node* parent = n.parent();
        n.setLocalScale(Vec3{1, 1, 1}.unscaled(parent ? parent->lossyScale() : Vec3{1, 1, 1}));
    } else if (canvas.renderMode == RenderMode::WorldSpace && cam) {
        // The canvas stands where it was seen: planeDistance in front of the camera, facing it, as large as
        // the view, one unit to the reference pixel.
        if (Rect* own = n.get<Rect>()) {
            const float sf = v.height / (canvas.referenceResolution.y > 0 ? canvas.referenceResolution.y : 1);
            const float d = canvas.planeDistance;
            const Vec2 at{v.width * own->pivot.x, v.height * own->pivot.y};
            const Vec3 o = cam->screenToWorld({at, d});
            const float s = (cam->screenToWorld({at.x, at.y + 1, d}) - o).length() * sf;
            own->sizeDelta = sf > 0 ? Vec2{v.width / sf, v.height / sf} : Vec2{v.width, v.height};
            n.setPosition(o);
            n.setRotation(cam->node().rotation());
            const Node* parent = n.parent();
            n.setLocalScale(Vec3{s, s, s}.unscaled(parent ? parent->lossyScale() : Vec3{1, 1, 1}));
        }
    }
}

void Layout::keepOnScreen(Canvas& canvas, const std::vector<std::pair<Node*, Vec2>>& kept) {
    Node& n = canvas.node();
    Camera* cam = canvas.viewCamera();
    for (auto [child, screen] : kept) {
        Vec3 world{screen.x, screen.y, 0};
        if (canvas.renderMode == RenderMode::ScreenCamera) {
            if (!cam) continue;
            world = cam->screenToWorld({screen, canvas.planeDistance});
        } else if (canvas.renderMode == RenderMode::WorldSpace) {
            // Where the pointer's ray through that point meets the canvas's plane.
            if (!cam) continue;
            const Ray ray = cam->screenToRay(screen);
            const Vec3 normal = n.forward();
            const float along = ray.direction.dot(normal);
            if (along == 0) continue;
            world = ray.at((n.position() - ray.origin).dot(normal) / along);
        }
        child->setLocalPosition(n.inverseTransformPoint(world));
    }
}

Layout::Root Layout::prepare(Canvas& canvas) {
    Node& n = canvas.node();
    const View& v = eng::view(canvas.engine());
    // A canvas switched between screen and world keeps its children where they were seen.
    const bool switched = canvas.laidOut_ && canvas.laidOutMode_ != canvas.renderMode;
    static thread_local std::vector<std::pair<Node*, Vec2>> kept;
    if (switched) switchMode(canvas, kept);
    canvas.laidOut_ = true;
    canvas.laidOutMode_ = canvas.renderMode;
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
        if (cam) {
            r.map.proj.take(*cam, v);
            r.map.hasProjector = true;
        }
        if (const Rect* own = n.get<Rect>()) {
            Vec2 size = own->sizeDelta;
            r.frame.bounds = {-mul(size, own->pivot), mul(size, Vec2{1, 1} - own->pivot)};
        }
        const Vec3 o = n.transformPoint({0, 0, 0});
        r.map.set(o, n.transformPoint({1, 0, 0}) - o, n.transformPoint({0, 1, 0}) - o);
        if (cam) {
            r.map.aim();
            Vec3 a = cam->worldToScreen(r.map.origin), b = cam->worldToScreen(r.map.origin + r.map.ay);
            r.map.screenPerUnit = (b.xy() - a.xy()).length();
        }
    } else {
        r.frame.bounds = {{0, 0}, {v.width, v.height}};
        if (cam) {
            // The canvas stands planeDistance in front of the camera, facing it, one screen pixel to the
            // unit.
            const float d = canvas.planeDistance;
            const Vec3 o = cam->screenToWorld({0, 0, d});
            r.map.set(o, cam->screenToWorld({1, 0, d}) - o, cam->screenToWorld({0, 1, d}) - o);
            float s = r.map.ay.length();
            n.setLocalRotation(pr.inverse() * cam->node().rotation());
            n.setLocalScale(Vec3{s, s, s}.unscaled(ps));
        }
        Vec3 world = r.map.toWorld(r.frame.bounds.centre());
        n.setLocalPosition(pr.inverse().rotate(world - pp).unscaled(ps));
    }
    Frame above;
    above.pos = pp;
    above.rot = pr;
    above.turned = !(pr == Quat{});
    above.descend(Quat{}, ps);
    r.frame.pos = above.toWorld(n.localPosition());
    r.frame.rot = above.rot;
    r.frame.turned = above.turned;
    r.frame.scale = above.scale;
    r.frame.invScale = above.invScale;
    r.frame.descend(n.localRotation(), n.localScale());

    if (switched) keepOnScreen(canvas, kept);

    // The canvas's own rectangle is the canvas: the whole view, or the world canvas's size.
    if (Rect* own = n.get<Rect>()) {
        own->bounds_ = r.frame.bounds;
        own->screen_ = r.map.worldSpace ? r.map.project(r.frame.bounds) : r.frame.bounds;
        own->unit_ = r.frame.unit;
        own->lastLocal_ = n.localPosition();
        own->placed_ = true;
    }
    return r;
}

void Layout::placeRect(Rect& r, Node& n, const Frame& p, Frame& f, const Map& map) {
    // Scalars rather than small structs: this runs for every element on every press, and rebuilding the
    // structs through memory costs more than the arithmetic.
    const float pw = p.bounds.max.x - p.bounds.min.x, ph = p.bounds.max.y - p.bounds.min.y;
    const float aMinX = p.bounds.min.x + r.anchorMin.x * pw, aMinY = p.bounds.min.y + r.anchorMin.y * ph;
    const float spanX = (r.anchorMax.x - r.anchorMin.x) * pw, spanY = (r.anchorMax.y - r.anchorMin.y) * ph;
    const Vec3 ls = n.localScale();
    const float ownX = std::fabs(ls.x), ownY = std::fabs(ls.y);
    // Scale works about the pivot, on the anchored size as well as on sizeDelta.
    const float w = (spanX + r.sizeDelta.x * p.unit.x) * ownX, h = (spanY + r.sizeDelta.y * p.unit.y) * ownY;
    float minX = aMinX + spanX * r.pivot.x + r.anchoredPosition.x * p.unit.x - w * r.pivot.x;
    float minY = aMinY + spanY * r.pivot.y + r.anchoredPosition.y * p.unit.y - h * r.pivot.y;

    // A local position the layout did not write was put there by a script, a tween or a re-parent: the
    // rectangle follows it, unless the anchored position was written since as well (a re-parent and then a
    // place in the new parent), which then stands. A rectangle never laid out takes a non-zero position the
    // same way, so a copy made at a given place appears there.
    const Vec3 local = n.localPosition();
    const bool moved =
        r.placed_ ? !(local == r.lastLocal_) && r.anchoredPosition == r.lastAnchored_ : !(local == Vec3{});
    if (moved) {
        const Vec2 want = map.fromWorld(p.toWorld(local));
        const float dx = want.x - (minX + w * 0.5f), dy = want.y - (minY + h * 0.5f);
        if (p.unit.x != 0) r.anchoredPosition.x += dx / p.unit.x;
        if (p.unit.y != 0) r.anchoredPosition.y += dy / p.unit.y;
        minX += dx;
        minY += dy;
    }

    const Vec3 world = map.toWorld({minX + w * 0.5f, minY + h * 0.5f});
    r.lastLocal_ = p.toLocal(world);
    n.setLocalPosition(r.lastLocal_);
    r.lastAnchored_ = r.anchoredPosition;
    r.placed_ = true;
    r.bounds_.min.x = minX;
    r.bounds_.min.y = minY;
    r.bounds_.max.x = minX + w;
    r.bounds_.max.y = minY + h;
    if (map.worldSpace)
        r.screen_ = map.project(r.bounds_);
    else
        r.screen_ = r.bounds_;
    r.unit_ = p.unit;

    f.bounds = r.bounds_;
    f.unit = {p.unit.x * ownX, p.unit.y * ownY};
    f.pos = world;
}

Layout::Frame Layout::step(Node& n, const Frame& p, const Parts& pt, const Map& map) {
    Frame f = p;
    if (pt.rect)
        placeRect(*pt.rect, n, p, f, map);
    else
        f.pos = p.toWorld(n.localPosition());
    f.descend(n.localRotation(), n.localScale());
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

bool Layout::element(UiElement& e, Node& n, Rect& rect, const Parts& pt, const Frame& parentClip,
                     const Frame& f, const Map& map, const Canvas& canvas) {
    if (!pt.image && !pt.label && !pt.button) return false;
    // A button is hit through its picture: an image that takes no hits makes its button untouchable too.
    const bool hits = pt.image ? pt.image->raycastTarget : pt.button != nullptr;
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
    e.clipped = parentClip.clipped;
    e.clip = parentClip.clipped ? parentClip.clip : Bounds{};
    return true;
}

// The view, the canvas and its camera: a change of any of them lays the whole canvas out again.
struct Layout::Key {
    float viewWidth = 0, viewHeight = 0;
    RenderMode mode = RenderMode::ScreenOverlay;
    float planeDistance = 0;
    int sortingOrder = 0;
    Vec2 referenceResolution;
    const Camera* camera = nullptr;
    Vec3 cameraPos;
    Quat cameraRot;
    bool orthographic = false;
    float viewSize = 0, fieldOfView = 0;
    Vec3 parentPos;
    Quat parentRot;
    Vec3 parentScale;
    bool operator==(const Key&) const = default;
};

// One node of a canvas tree as the layout last saw it, in layout order (parents first). What it passed to
// its children is kept apart (Store::frames), so that the check of a still frame reads only this.
struct Layout::Entry {
    Node* node = nullptr;
    Rect* rect = nullptr;
    const Group* group = nullptr;
    const Image* image = nullptr;
    uint32_t transformVersion = 0;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float alpha = 1;
    bool blocks = true, interactable = true, raycastTarget = true;
    bool live = false;   // active and not destroyed: its children follow it in the list
    int parent = -1;     // the parent's entry; -1 for the canvas node
    size_t sibling = 0;  // its index among its parent's children
    size_t children = 0;
    size_t end = 0;    // one past the subtree's last entry
    int element = -1;  // its element in the canvas's list, or -1

    // This runs for every node of every canvas at the end of every frame, so the node's transform is
    // checked by its version and the rectangle's fields as bits.
    bool same(const Node& n) const {
        if (transformVersion != n.transformVersion()) return false;
        if (const Rect* r = rect) {
            if (!sameBits(anchoredPosition, r->anchoredPosition) || !sameBits(sizeDelta, r->sizeDelta) ||
                !sameBits(anchorMin, r->anchorMin) || !sameBits(anchorMax, r->anchorMax) ||
                !sameBits(pivot, r->pivot))
                return false;
        }
        if (const Group* g = group) {
            if (alpha != g->alpha || blocks != g->blocksRaycasts || interactable != g->interactable)
                return false;
        }
        return !image || raycastTarget == image->raycastTarget;
    }
};

struct Layout::Snapshot::Store {
    Key key;
    uint64_t treeVersion = 0;  // the engine's, when the tree was last seen to have the entries' shape
    Map map;
    const Canvas* canvas = nullptr;
    std::vector<Entry> entries;
    std::vector<Frame> frames;  // one per entry
};

Layout::Snapshot::Snapshot() = default;
Layout::Snapshot::~Snapshot() = default;
Layout::Snapshot::Snapshot(Snapshot&&) noexcept = default;
Layout::Snapshot& Layout::Snapshot::operator=(Snapshot&&) noexcept = default;

// One update of a canvas: where the entries and elements are, and what was rewritten.
struct Layout::Pass {
    Snapshot::Store& store;
    std::vector<UiElement>& elements;
    Update result;
};

namespace {
bool live(const Node& n) { return n.activeSelf() && !n.destroyed(); }
}  // namespace

void Layout::record(Entry& e, Node& n, const Parts& pt, bool isLive) {
    e.node = &n;
    e.live = isLive;
    e.transformVersion = n.transformVersion();
    e.children = n.childCount();
    e.rect = pt.rect;
    e.group = pt.group;
    e.image = pt.image;
    if (const Rect* r = pt.rect) {
        e.anchorMin = r->anchorMin;
        e.anchorMax = r->anchorMax;
        e.pivot = r->pivot;
        e.anchoredPosition = r->anchoredPosition;
        e.sizeDelta = r->sizeDelta;
    }
    if (const Group* g = pt.group) {
        e.alpha = g->alpha;
        e.blocks = g->blocksRaycasts;
        e.interactable = g->interactable;
    }
    if (const Image* i = pt.image) e.raycastTarget = i->raycastTarget;
}

void Layout::visit(Node& n, const Frame& parent, const Map& map, const Canvas& canvas,
                   std::vector<UiElement>* out, Snapshot::Store* rec, int parentEntry, size_t sibling) {
    const size_t at = rec ? rec->entries.size() : 0;
    if (rec) {
        Entry& e = rec->entries.emplace_back();
        e.parent = parentEntry;
        e.sibling = sibling;
        e.end = at + 1;
        rec->frames.emplace_back();
    }
    if (!live(n)) {
        if (rec) record(rec->entries[at], n, Parts{}, false);
        return;
    }
    const Parts pt = partsOf(n);
    const Frame f = step(n, parent, pt, map);
    if (rec) {
        record(rec->entries[at], n, pt, true);
        rec->frames[at] = f;
    }
    if (out && pt.rect) {
        UiElement el;
        if (element(el, n, *pt.rect, pt, parent, f, map, canvas)) {
            if (rec) rec->entries[at].element = int(out->size());
            out->push_back(el);
        }
    }
    for (size_t i = 0; i < n.childCount(); ++i) visit(*n.child(i), f, map, canvas, out, rec, int(at), i);
    if (rec) rec->entries[at].end = rec->entries.size();
}

size_t Layout::canvas(Canvas& canvas, std::vector<UiElement>* out, Snapshot* snapshot) {
    Node& n = canvas.node();
    Root root = prepare(canvas);
    Snapshot::Store* rec = nullptr;
    if (snapshot) {
        if (!snapshot->store_) snapshot->store_ = std::make_unique<Snapshot::Store>();
        rec = snapshot->store_.get();
        rec->key = keyOf(canvas);
        rec->treeVersion = canvas.engine().treeVersion();
        rec->map = root.map;
        rec->canvas = &canvas;
        rec->entries.clear();
        rec->frames.clear();
    }
    // The canvas node's own parts (a backdrop image, a group over everything) count like any element's,
    // except that its rectangle is the canvas itself.
    const Parts pt = partsOf(n);
    Frame f = root.frame;
    gate(f, n, pt);
    if (rec) {
        record(rec->entries.emplace_back(), n, pt, true);
        rec->frames.push_back(f);
    }
    if (out && pt.rect) {
        UiElement el;
        if (element(el, n, *pt.rect, pt, root.frame, f, root.map, canvas)) {
            if (rec) rec->entries.front().element = int(out->size());
            out->push_back(el);
        }
    }
    for (size_t i = 0; i < n.childCount(); ++i) visit(*n.child(i), f, root.map, canvas, out, rec, 0, i);
    if (!rec) return 0;
    rec->entries.front().end = rec->entries.size();
    return rec->entries.size();
}

Layout::Key Layout::keyOf(Canvas& canvas) {
    Key k;
    const View& v = eng::view(canvas.engine());
    k.viewWidth = v.width;
    k.viewHeight = v.height;
    k.mode = canvas.renderMode;
    k.planeDistance = canvas.planeDistance;
    k.sortingOrder = canvas.sortingOrder;
    k.referenceResolution = canvas.referenceResolution;
    if (canvas.renderMode != RenderMode::ScreenOverlay) {
        if (const Camera* cam = canvas.viewCamera()) {
            k.camera = cam;
            k.cameraPos = cam->node().position();
            k.cameraRot = cam->node().rotation();
            k.orthographic = cam->orthographic;
            k.viewSize = cam->viewSize;
            k.fieldOfView = cam->fieldOfView;
        }
    }
    if (const Node* parent = canvas.node().parent()) {
        k.parentPos = parent->position();
        k.parentRot = parent->rotation();
        k.parentScale = parent->lossyScale();
    }
    return k;
}

// Lays out the subtree of entry i again from its parent's frame, walking the tree alongside the entries;
// false when the tree no longer matches them.
bool Layout::relayout(Node& n, const Frame& parent, size_t& i, Pass& pass) {
    std::vector<Entry>& entries = pass.store.entries;
    if (i >= entries.size()) return false;
    const size_t at = i++;
    Entry& e = entries[at];
    if (e.node != &n || e.live != live(n)) return false;
    ++pass.result.nodes;
    if (!e.live) return true;
    if (e.children != n.childCount()) return false;
    const Parts pt = partsOf(n);
    if (pt.rect != e.rect || pt.group != e.group || pt.image != e.image) return false;
    const Frame f = step(n, parent, pt, pass.store.map);
    record(e, n, pt, true);
    pass.store.frames[at] = f;
    if (pt.rect) {
        UiElement el;
        const bool has = element(el, n, *pt.rect, pt, parent, f, pass.store.map, *pass.store.canvas);
        if (has != (e.element >= 0)) return false;
        if (has) {
            const auto k = size_t(e.element);
            if (k >= pass.elements.size()) return false;
            pass.elements[k] = el;
            Update& u = pass.result;
            if (u.endElement == u.firstElement) {
                u.firstElement = k;
                u.endElement = k + 1;
            } else {
                u.firstElement = std::min(u.firstElement, k);
                u.endElement = std::max(u.endElement, k + 1);
            }
        }
    }
    for (size_t k = 0; k < n.childCount(); ++k)
        if (!relayout(*n.child(k), pass.store.frames[at], i, pass)) return false;
    return true;
}

// A world canvas carried along as a whole (its camera or an ancestor moved, and nothing else of the key
// changed, nor the canvas's own axes): every rectangle keeps its place in the canvas, and only the frames'
// world positions and the places on screen move. False when the canvas must be laid out again.
bool Layout::follow(Canvas& canvas, const Key& now, Snapshot::Store& s, std::vector<UiElement>& elements) {
    Key others = now;
    others.cameraPos = s.key.cameraPos;
    others.cameraRot = s.key.cameraRot;
    others.parentPos = s.key.parentPos;
    others.parentRot = s.key.parentRot;
    others.parentScale = s.key.parentScale;
    if (canvas.renderMode != RenderMode::WorldSpace || !(others == s.key)) return false;
    const Root r = prepare(canvas);
    Frame& top = s.frames[0];
    if (!sameBits(r.map.ax, s.map.ax) || !sameBits(r.map.ay, s.map.ay) || !(r.frame.rot == top.rot) ||
        !(r.frame.scale == top.scale))
        return false;
    const Vec3 shift = r.frame.pos - top.pos;
    s.key = now;
    s.map = r.map;
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const Entry& e = s.entries[i];
        Frame& f = s.frames[i];
        if (!e.live) continue;
        if (f.clipped) return false;  // a scroll view's clip is in screen pixels: it moved too
        f.pos = i == 0 ? r.frame.pos : f.pos + shift;
        if (!e.rect) continue;
        if (i > 0) e.rect->screen_ = s.map.project(e.rect->bounds_);
        if (e.element < 0) continue;
        if (size_t(e.element) >= elements.size()) return false;
        UiElement& el = elements[size_t(e.element)];
        el.screen = e.rect->screen_;
        el.pixelScale = f.unit.y * s.map.screenPerUnit;
    }
    return true;
}

// The recorded nodes are all alive: a node that is freed tells the UI, which then lays out everything
// afresh before it looks here again. So is every recorded part: adding, removing, enabling or disabling one
// marks the UI stale too.
Layout::Update Layout::update(Canvas& canvas, Snapshot& snapshot, std::vector<UiElement>& elements) {
    Update redo;
    redo.redo = true;
    Snapshot::Store* s = snapshot.store_.get();
    if (!s || s->canvas != &canvas || s->entries.empty() || canvas.laidOutMode_ != canvas.renderMode)
        return redo;
    std::vector<Entry>& entries = s->entries;
    Node& root = canvas.node();
    if (entries[0].node != &root || !entries[0].same(root) || entries[0].children != root.childCount())
        return redo;
    Pass pass{*s, elements, {}};
    if (const Key now = keyOf(canvas); !(now == s->key)) {
        if (!follow(canvas, now, *s, elements)) return redo;
        pass.result.endElement = elements.size();  // every element is somewhere else on screen
    }
    // Each node in its recorded place (under the same parent, at the same index) and every live one with as
    // many children as recorded: the tree has its recorded shape. Nothing of the engine's tree changed since
    // it last had it, so that need not be looked at again.
    const uint64_t tree = canvas.engine().treeVersion();
    const bool sameTree = tree == s->treeVersion;
    for (size_t i = 1; i < entries.size();) {
        const Entry& e = entries[i];
        Node& n = *e.node;
        if (!sameTree) {
            const Node* parent = entries[size_t(e.parent)].node;
            if (n.parent() != parent || parent->child(e.sibling) != &n || e.live != live(n)) return redo;
            if (e.live && e.children != n.childCount()) return redo;
        }
        if (!e.live || e.same(n)) {
            ++i;
            continue;
        }
        const size_t end = e.end;
        if (!relayout(n, s->frames[size_t(e.parent)], i, pass) || i != end) return redo;
    }
    s->treeVersion = tree;
    return pass.result;
}

bool Layout::path(Rect& rect, bool subtree) {
    // The chain from the topmost canvas down to the rect. A scroll view asks for this several times a frame
    // while it moves, so the list is kept and the canvas found by its exact class.
    static thread_local std::vector<Node*> chain;
    chain.clear();
    size_t top = 0;
    Canvas* canvas = nullptr;
    for (Node* n = &rect.node(); n; n = n->parent()) {
        chain.push_back(n);
        if (Canvas* c = canvasOf(*n)) {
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
        for (size_t i = 0; i < n.childCount(); ++i)
            visit(*n.child(i), f, root.map, *canvas, nullptr, nullptr, -1, i);
    }
    return true;
}

}  // namespace eng::ui
