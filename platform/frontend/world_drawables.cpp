/*
 * Filters the full draw order down to its sprite and shape layers, keeping their relative order
 * and replacing whatever the caller's vector held.
 */
#include "platform/frontend/world_drawables.h"

#include "platform/frontend/draw_order.h"

namespace eng {

void collectWorldDrawables(Engine& engine, std::vector<WorldDrawable>& out) {
    out.clear();
    std::vector<DrawLayer> layers;
    collectDrawOrder(engine, layers);
    for (const DrawLayer& l : layers)
        if (l.kind == DrawLayer::Kind::Sprite || l.kind == DrawLayer::Kind::Shape)
            out.push_back({l.sprite, l.shape, l.node, l.sortingOrder});
}

}  // namespace eng
