/*
 * Gathers the visible sprites and shapes of the whole node tree into one list in drawing order,
 * lowest sortingOrder first.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/render/shape.h"
#include "platform/render/sprite.h"

namespace eng {

namespace {

void collect(const Node& n, std::vector<WorldDrawable>& out) {
    // Returning here drops the whole subtree, so children of an inactive or destroyed node are
    // never visited.
    if (!n.activeSelf() || n.destroyed()) return;
    for (auto& c : n.components()) {
        if (!c->enabled()) continue;
        if (auto* s = dynamic_cast<const Sprite*>(c.get())) {
            if (s->visible) out.push_back({s, nullptr, &n, s->sortingOrder});
        } else if (auto* sh = dynamic_cast<const Shape*>(c.get())) {
            if (sh->visible) out.push_back({nullptr, sh, &n, sh->sortingOrder});
        }
    }
    // Children come after the node's own components, so at equal sortingOrder a parent's entries
    // precede its children's.
    for (auto& ch : n.children()) collect(*ch, out);
}

}  // namespace

void collectWorldDrawables(Engine& engine, std::vector<WorldDrawable>& out) {
    out.clear();
    for (auto& r : engine.roots()) collect(*r, out);
    // Stable: equal sorting orders keep the hierarchy order of the walk.
    std::stable_sort(out.begin(), out.end(), [](const WorldDrawable& a, const WorldDrawable& b) {
        return a.sortingOrder < b.sortingOrder;
    });
}

}  // namespace eng
