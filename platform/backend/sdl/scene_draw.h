#pragma once
// Walks what the engine holds into a DrawList: the world's sprites, shapes and particles through the main
// camera, then the canvases on top. Kept free of SDL (and in a header) so the unit tests, which do not link
// the window library, check exactly what the window draws.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl/draw_list.h"
#include "platform/backend/sdl/video_draw.h"
#include "platform/core/engine.h"
#include "platform/effects/particle_effect.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/shape.h"
#include "platform/render/sprite.h"
#include "platform/render/view.h"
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
inline float rollWithin(const Node& frame, const Node& n) {
    Quat rel = frame.rotation().inverse() * n.rotation();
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

inline void world(Engine& engine, const Camera& cam, std::vector<DrawItem>& out) {
    const View& view = eng::view(engine);
    std::vector<WorldDrawable> drawables;
    collectWorldDrawables(engine, drawables);
    for (const WorldDrawable& d : drawables) {
        const Node& n = *d.node;
        Projected p = project(cam, view, n.position());
        if (!p.visible) continue;
        Vec3 scale = n.lossyScale();
        Vec2 local = d.sprite ? d.sprite->size : d.shape->size;
        Vec2 size{local.x * scale.x * p.pixelsPerUnit, local.y * scale.y * p.pixelsPerUnit};
        DrawItem it;
        it.centre = p.screen;
        it.size = {std::fabs(size.x), std::fabs(size.y)};
        if (it.size.x <= 0 || it.size.y <= 0 || offView(view, it.centre, it.size)) continue;
        it.angle = rollWithin(cam.node(), n);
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
}

// Particles go over the world's sprites: effects are bursts and splashes in front of what they mark.
inline void particles(Engine& engine, const Camera& cam, std::vector<DrawItem>& out) {
    const View& view = eng::view(engine);
    for (Behaviour* b : engine.behaviours()) {
        auto* fx = dynamic_cast<ParticleEffect*>(b);
        if (!fx || !fx->isActiveAndEnabled() || fx->particles().empty()) continue;
        const Node& n = fx->node();
        float nodeScale = std::fabs(n.lossyScale().x);
        for (const Particle& q : fx->particles()) {
            Projected p = project(cam, view, n.transformPoint(q.position));
            if (!p.visible || q.color.a <= 0) continue;
            float s = q.size * nodeScale * p.pixelsPerUnit;
            if (s <= 0 || offView(view, p.screen, {s, s})) continue;
            DrawItem it;
            it.kind = fx->picture.empty() ? DrawKind::Ellipse : DrawKind::Picture;
            it.source = fx->picture;
            it.centre = p.screen;
            it.size = {s, s};
            it.color = q.color;
            out.push_back(std::move(it));
        }
    }
}

inline void canvases(Engine& engine, const AspectLookup& aspectOf, std::vector<DrawItem>& out) {
    // The UI system lays the canvases out at the end of every frame, in drawing order.
    const ui::UiSystem* uiSystem = engine.findSystem<ui::UiSystem>();
    if (!uiSystem) return;
    const Videos* videos = showingVideos(engine);
    for (const ui::UiElement& e : uiSystem->elements()) {
        if (!e.node || e.alpha <= 0) continue;
        DrawItem base;
        base.centre = e.screen.centre();
        base.size = {std::fabs(e.screen.width()), std::fabs(e.screen.height())};
        if (base.size.x <= 0 || base.size.y <= 0) continue;
        base.angle = e.canvas ? rollWithin(e.canvas->node(), *e.node) : 0;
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

// Everything visible now, back to front.
inline void buildDrawList(Engine& engine, DrawList& out, const AspectLookup& aspectOf = {}) {
    out.clear();
    if (Camera* cam = mainCamera(engine)) {
        out.background = cam->background;
        scene_draw_detail::world(engine, *cam, out.items);
        scene_draw_detail::particles(engine, *cam, out.items);
    }
    scene_draw_detail::canvases(engine, aspectOf, out.items);
}

}  // namespace eng::window
