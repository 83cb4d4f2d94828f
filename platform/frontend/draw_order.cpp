/*
 * Walks the scene depth-first, appends a DrawLayer for each component that shows something, then
 * sorts the layers back to front. The walk hands the root canvas down by value, so an effect
 * learns which canvas it is below while sibling branches stay unaffected. Layers borrow pointers
 * into the scene, so they must not outlive the nodes and components they name.
 */
#include "platform/frontend/draw_order.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/effects/particle_effect.h"
#include "platform/render/shape.h"
#include "platform/render/sprite.h"
#include "platform/render/world_quad.h"
#include "platform/ui/canvas.h"

namespace eng {

namespace {

struct Walk {
    std::vector<DrawLayer>& out;
    // Exact class checks by the class description's address: a cast per component per frame adds up.
    const ClassInfo* spriteInfo = &Sprite::staticInfo();
    const ClassInfo* shapeInfo = &Shape::staticInfo();
    const ClassInfo* quadInfo = &WorldQuad::staticInfo();
    const ClassInfo* effectInfo = &ParticleEffect::staticInfo();
    const ClassInfo* canvasInfo = &ui::Canvas::staticInfo();

    // belowCanvas: some ancestor has a canvas (enabled or not), so a canvas here is not a root.
    void node(const Node& n, const ui::Canvas* root, bool belowCanvas) {
        // Returning here drops the whole subtree, not just this node.
        if (!n.activeSelf() || n.destroyed()) return;
        bool hasCanvas = false;
        for (auto& owned : n.components()) {
            const Component* c = owned.get();
            const ClassInfo* ci = &c->classInfo();
            if (ci == canvasInfo) {
                // Set even for a disabled canvas: a canvas further down is then still no root and
                // gets no layer, while an effect there finds no root and is drawn in the world.
                hasCanvas = true;
                if (!c->enabled() || belowCanvas || root) continue;
                auto* canvas = static_cast<const ui::Canvas*>(c);
                DrawLayer l;
                l.kind = DrawLayer::Kind::Canvas;
                l.node = &n;
                l.canvas = canvas;
                l.sortingOrder = canvas->sortingOrder;
                l.overlay = canvas->renderMode == ui::RenderMode::ScreenOverlay;
                out.push_back(l);
                // Applies to the components after this one and to the children; an effect listed
                // before the canvas on the same node keeps the root it was given.
                root = canvas;
                continue;
            }
            if (!c->enabled()) continue;
            if (ci == spriteInfo) {
                auto* s = static_cast<const Sprite*>(c);
                if (!s->visible) continue;
                DrawLayer l;
                l.kind = DrawLayer::Kind::Sprite;
                l.node = &n;
                l.sprite = s;
                l.sortingOrder = s->sortingOrder;
                out.push_back(l);
            } else if (ci == shapeInfo) {
                auto* s = static_cast<const Shape*>(c);
                if (!s->visible) continue;
                DrawLayer l;
                l.kind = DrawLayer::Kind::Shape;
                l.node = &n;
                l.shape = s;
                l.sortingOrder = s->sortingOrder;
                out.push_back(l);
            } else if (ci == quadInfo) {
                auto* q = static_cast<const WorldQuad*>(c);
                if (!q->visible) continue;
                DrawLayer l;
                l.kind = DrawLayer::Kind::Quad;
                l.node = &n;
                l.quad = q;
                l.sortingOrder = q->sortingOrder;
                out.push_back(l);
            } else if (ci == effectInfo) {
                auto* fx = static_cast<const ParticleEffect*>(c);
                if (fx->particles().empty()) continue;
                DrawLayer l;
                l.kind = DrawLayer::Kind::Particles;
                l.node = &n;
                l.effect = fx;
                l.canvas = root;
                l.sortingOrder = fx->sortingOrder;
                // Under an overlay canvas of order 0, an effect of order 0 comes after the canvas
                // by hierarchy and so over it; with order -1 it is drawn beneath it.
                l.overlay = root && root->renderMode == ui::RenderMode::ScreenOverlay;
                out.push_back(l);
            }
        }
        for (auto& ch : n.children()) node(*ch, root, belowCanvas || hasCanvas);
    }
};

}  // namespace

void collectDrawOrder(Engine& engine, std::vector<DrawLayer>& out) {
    out.clear();
    Walk walk{out};
    for (auto& r : engine.roots()) walk.node(*r, nullptr, false);
    // Numbered before the sort, while the index still is the place in the walk.
    for (size_t i = 0; i < out.size(); ++i) out[i].hierarchy = uint32_t(i);
    // Equal keys keep the hierarchy order of the walk (a plain sort with the walk's order as the last key
    // needs no buffer, where a stable sort takes one every frame).
    std::sort(out.begin(), out.end(), [](const DrawLayer& a, const DrawLayer& b) {
        // The overlay flag outranks the sorting order: an overlay canvas of order -5 still comes
        // after a world sprite of order 100.
        if (a.overlay != b.overlay) return b.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.hierarchy < b.hierarchy;
    });
}

}  // namespace eng
