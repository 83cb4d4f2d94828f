#pragma once
// Walks what the engine holds into a DrawList, in the order platform/frontend/draw_order.h gives: sprites,
// shapes, particles and canvases by sorting order and hierarchy, screen overlays on top. Kept free of SDL
// (and in a header) so the unit tests, which do not link the window library, check exactly what the window
// draws.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/effects/particle_effect.h"
#include "platform/frontend/draw_list.h"
#include "platform/frontend/draw_order.h"
#include "platform/frontend/video_draw.h"
#include "platform/render/camera.h"
#include "platform/render/shape.h"
#include "platform/render/sprite.h"
#include "platform/render/view.h"
#include "platform/render/world_quad.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

namespace eng::window {

// The aspect ratio (width / height) of a picture file, when known; used for images that keep their aspect.
using AspectLookup = std::function<std::optional<float>(const std::string&)>;

namespace scene_draw_detail {

// A world point on screen with the scale there: logical pixels per world unit at the point's depth.
struct Projected {
    Vec2 screen;
    float pixelsPerUnit = 0;
    bool visible = false;
};

inline Projected project(const Camera& cam, const View& view, Vec3 world) {
    Vec3 s = cam.worldToScreen(world);
    Projected p;
    p.screen = s.xy();
    if (!cam.orthographic && s.z < cam.nearClip) return p;  // behind the camera or too close
    if (s.z > cam.farClip || (cam.orthographic && s.z < 0)) return p;
    float halfH = cam.halfHeightAt(s.z);
    if (halfH <= 0) return p;
    p.pixelsPerUnit = view.height / (2 * halfH);
    p.visible = true;
    return p;
}

// The roll of a node within a frame (a camera's, a canvas's), degrees counter-clockwise on screen.
inline float rollWithin(const Quat& frameInverse, const Node& n) {
    Quat rel = frameInverse * n.rotation();
    Vec3 right = rel.rotate({1, 0, 0});
    if (std::fabs(right.x) < 1e-6f && std::fabs(right.y) < 1e-6f) return 0;
    float a = std::atan2(right.y, right.x) * kRadToDeg;
    return std::fabs(a) < 1e-3f ? 0 : a;
}

// Off the view entirely, rotation included (by the box's circumscribed circle).
inline bool offView(const View& view, Vec2 centre, Vec2 size) {
    float r = 0.5f * std::sqrt(size.x * size.x + size.y * size.y);
    return centre.x + r < 0 || centre.y + r < 0 || centre.x - r > view.width || centre.y - r > view.height;
}

inline FillKind fillKind(ui::FillMethod m) {
    switch (m) {
        case ui::FillMethod::None:
            return FillKind::None;
        case ui::FillMethod::Horizontal:
            return FillKind::Horizontal;
        case ui::FillMethod::Vertical:
            return FillKind::Vertical;
        case ui::FillMethod::Radial360:
            return FillKind::Radial;
    }
    return FillKind::None;
}

inline FillOrigin fillOrigin(ui::FillMethod m, int origin) {
    switch (m) {
        case ui::FillMethod::Horizontal:
            return origin == 1 ? FillOrigin::Right : FillOrigin::Left;
        case ui::FillMethod::Vertical:
            return origin == 1 ? FillOrigin::Top : FillOrigin::Bottom;
        case ui::FillMethod::Radial360: {
            static constexpr FillOrigin order[] = {FillOrigin::Bottom, FillOrigin::Right, FillOrigin::Top,
                                                   FillOrigin::Left};
            return order[((origin % 4) + 4) % 4];
        }
        case ui::FillMethod::None:
            break;
    }
    return FillOrigin::Left;
}

inline void align(ui::TextAlign a, int8_t& x, int8_t& y) {
    int i = int(a);
    x = int8_t(i % 3 - 1);
    y = int8_t(1 - i / 3);
}

inline void drawable(const View& view, const Camera& cam, const Quat& camInverse, const DrawLayer& d,
                     std::vector<DrawItem>& out) {
    const Node& n = *d.node;
    Projected p = project(cam, view, n.position());
    if (!p.visible) return;
    Vec3 scale = n.lossyScale();
    Vec2 local = d.sprite ? d.sprite->size : d.shape->size;
    Vec2 size{local.x * scale.x * p.pixelsPerUnit, local.y * scale.y * p.pixelsPerUnit};
    DrawItem it;
    it.centre = p.screen;
    it.size = {std::fabs(size.x), std::fabs(size.y)};
    if (it.size.x <= 0 || it.size.y <= 0 || offView(view, it.centre, it.size)) return;
    it.angle = rollWithin(camInverse, n);
    if (d.sprite) {
        it.kind = DrawKind::Picture;
        it.source = d.sprite->picture;
        it.color = d.sprite->color;
        it.flipX = d.sprite->flipX != (size.x < 0);
        it.flipY = size.y < 0;
    } else {
        it.kind = d.shape->kind == ShapeKind::Circle ? DrawKind::Ellipse : DrawKind::Box;
        it.color = d.shape->color;
    }
    out.push_back(std::move(it));
}

inline void quad(const View& view, const Camera& cam, const DrawLayer& d, std::vector<DrawItem>& out) {
    static thread_local QuadMesh mesh;
    projectQuad(cam, *d.node, *d.quad, mesh);
    if (mesh.triangles.empty()) return;
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const QuadVertex& v : mesh.triangles) {
        lo = {std::min(lo.x, v.screen.x), std::min(lo.y, v.screen.y)};
        hi = {std::max(hi.x, v.screen.x), std::max(hi.y, v.screen.y)};
    }
    if (hi.x < 0 || hi.y < 0 || lo.x > view.width || lo.y > view.height) return;
    DrawItem it;
    it.kind = DrawKind::Mesh;
    it.centre = (lo + hi) * 0.5f;
    // One repeat is rasterised at the largest size the view shows it at: each drawn cell's box, clipped to
    // the view, over its share of the repeat. The parts of a ground that run under the camera project to
    // thousands of pixels that are never seen (a ground under the camera asked for 2560x2560, 25 MiB).
    Vec2 shown{};
    for (size_t c = 0; c + 6 <= mesh.triangles.size(); c += 6) {
        Vec2 clo{1e30f, 1e30f}, chi{-1e30f, -1e30f}, ulo{1e30f, 1e30f}, uhi{-1e30f, -1e30f};
        for (size_t k = c; k < c + 6; ++k) {
            const QuadVertex& v = mesh.triangles[k];
            clo = {std::min(clo.x, v.screen.x), std::min(clo.y, v.screen.y)};
            chi = {std::max(chi.x, v.screen.x), std::max(chi.y, v.screen.y)};
            ulo = {std::min(ulo.x, v.uv.x), std::min(ulo.y, v.uv.y)};
            uhi = {std::max(uhi.x, v.uv.x), std::max(uhi.y, v.uv.y)};
        }
        const float w = std::min(chi.x, view.width) - std::max(clo.x, 0.0f);
        const float h = std::min(chi.y, view.height) - std::max(clo.y, 0.0f);
        if (w <= 0 || h <= 0 || uhi.x <= ulo.x || uhi.y <= ulo.y) continue;
        shown = {std::max(shown.x, w / (uhi.x - ulo.x)), std::max(shown.y, h / (uhi.y - ulo.y))};
    }
    it.size = {std::min({mesh.tileSize.x, shown.x, 2 * view.width}),
               std::min({mesh.tileSize.y, shown.y, 2 * view.height})};
    it.source = d.quad->picture;
    it.color = d.quad->color;
    it.mesh = mesh.triangles;
    out.push_back(std::move(it));
}

// An effect's particles where its node is: through the main camera, or as the canvas above it shows it
// (through the canvas's camera, or in screen pixels under an overlay).
inline void particles(const View& view, const Camera* mainCam, const DrawLayer& d,
                      std::vector<DrawItem>& out) {
    const ParticleEffect& fx = *d.effect;
    const Node& n = *d.node;
    const bool screenPixels = d.canvas && d.canvas->renderMode == ui::RenderMode::ScreenOverlay;
    const Camera* cam = d.canvas ? d.canvas->viewCamera() : mainCam;
    if (!screenPixels && !cam) return;
    const float nodeScale = std::fabs(n.lossyScale().x);
    for (const Particle& q : fx.particles()) {
        if (q.color.a <= 0) continue;
        const Vec3 w = n.transformPoint(q.position);
        Projected p;
        if (screenPixels)
            p = {w.xy(), 1, true};
        else
            p = project(*cam, view, w);
        if (!p.visible) continue;
        float s = q.size * nodeScale * p.pixelsPerUnit;
        if (s <= 0 || offView(view, p.screen, {s, s})) continue;
        DrawItem it;
        it.kind = fx.picture.empty() ? DrawKind::Ellipse : DrawKind::Picture;
        it.source = fx.picture;
        it.centre = p.screen;
        it.size = {s, s};
        it.color = q.color;
        out.push_back(std::move(it));
    }
}

inline void canvas(const ui::UiElement* begin, const ui::UiElement* end, const AspectLookup& aspectOf,
                   const Videos* videos, std::vector<DrawItem>& out) {
    // The canvas's own turn, once for all its elements.
    const Quat canvasInverse =
        begin != end && begin->canvas ? begin->canvas->node().rotation().inverse() : Quat{};
    for (const ui::UiElement* ep = begin; ep != end; ++ep) {
        const ui::UiElement& e = *ep;
        if (!e.node || e.alpha <= 0) continue;
        DrawItem base;
        base.centre = e.screen.centre();
        base.size = {std::fabs(e.screen.width()), std::fabs(e.screen.height())};
        if (base.size.x <= 0 || base.size.y <= 0) continue;
        base.angle = e.canvas ? rollWithin(canvasInverse, *e.node) : 0;
        if (e.clipped) {
            base.clipped = true;
            base.clip = {e.clip.min.x, e.clip.min.y, e.clip.width(), e.clip.height()};
        }
        if (const ui::Image* img = e.image) {
            DrawItem it = base;
            it.kind = img->picture.empty() ? DrawKind::Box : DrawKind::Picture;
            it.source = img->picture;
            it.color = img->color;
            it.color.a *= e.alpha;
            it.fill = fillKind(img->fillMethod);
            it.fillOrigin = fillOrigin(img->fillMethod, img->fillOrigin);
            it.fillAmount = img->fillMethod == ui::FillMethod::None ? 1 : img->fillAmount;
            it.clockwise = img->fillClockwise;
            it.border = img->border;
            if (img->preserveAspect && !img->picture.empty() && aspectOf) {
                if (auto a = aspectOf(img->picture); a && *a > 0) {
                    if (it.size.x / it.size.y > *a)
                        it.size.x = it.size.y * *a;
                    else
                        it.size.y = it.size.x / *a;
                }
            }
            if (videos) showVideo(*videos, *e.node, *img, base, it);
            if (it.fill == FillKind::None || it.fillAmount > 0) out.push_back(std::move(it));
        }
        if (const ui::Label* lab = e.label; lab && !lab->text.empty()) {
            DrawItem it = base;
            it.kind = DrawKind::Text;
            it.source = lab->text;
            it.color = lab->color;
            it.color.a *= e.alpha;
            it.fontSize = lab->fontSize * e.pixelScale;
            it.bold = lab->bold;
            it.wrap = lab->wrap;
            align(lab->alignment, it.alignX, it.alignY);
            out.push_back(std::move(it));
        }
    }
}

}  // namespace scene_draw_detail

// Everything visible now, back to front, in the order of collectDrawOrder.
inline void buildDrawList(Engine& engine, DrawList& out, const AspectLookup& aspectOf = {}) {
    out.clear();
    const Camera* cam = mainCamera(engine);
    if (cam) out.background = cam->background;
    const View& view = eng::view(engine);
    const Quat camInverse = cam ? cam->node().rotation().inverse() : Quat{};
    static thread_local std::vector<DrawLayer> layers;  // kept between frames: steady frames allocate nothing
    collectDrawOrder(engine, layers);
    // The UI system lays the canvases out at the end of every frame; each root canvas's elements lie
    // together.
    const ui::UiSystem* uiSystem = engine.findSystem<ui::UiSystem>();
    const std::vector<ui::UiElement>* elements = uiSystem ? &uiSystem->elements() : nullptr;
    const Videos* videos = showingVideos(engine);
    for (const DrawLayer& d : layers) {
        switch (d.kind) {
            case DrawLayer::Kind::Sprite:
            case DrawLayer::Kind::Shape:
                if (cam) scene_draw_detail::drawable(view, *cam, camInverse, d, out.items);
                break;
            case DrawLayer::Kind::Quad:
                if (cam) scene_draw_detail::quad(view, *cam, d, out.items);
                break;
            case DrawLayer::Kind::Particles:
                scene_draw_detail::particles(view, cam, d, out.items);
                break;
            case DrawLayer::Kind::Canvas: {
                if (!elements) break;
                auto first = std::find_if(elements->begin(), elements->end(),
                                          [&](const ui::UiElement& e) { return e.canvas == d.canvas; });
                auto last = std::find_if(first, elements->end(),
                                         [&](const ui::UiElement& e) { return e.canvas != d.canvas; });
                if (first != last)
                    scene_draw_detail::canvas(&*first, &*first + (last - first), aspectOf, videos, out.items);
                break;
            }
        }
    }
}

}  // namespace eng::window
