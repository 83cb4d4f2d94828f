/*
 * Plays a tessellation level through its scene nodes: loading it, finding pieces and places by
 * numbered name, dragging pieces and working out a solution. Call play first, since the lookups
 * read the loaded scene. A drop runs from showInPalette through shapeCentre to press, move and
 * release, while placement only reads the slots' lists and moves nothing.
 */
#include "tests/games/tessellation/tess_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/core/random.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"

namespace tessellation::test {

Tess2LevelManager* TessApp::manager() {
    eng::Node* n = node("@Tess2LevelManager");
    return n ? n->get<Tess2LevelManager>() : nullptr;
}

Tess2ScrollRectScript* TessApp::palette() {
    eng::Node* n = node("@Tess2ScrollRectScript");
    return n ? n->get<Tess2ScrollRectScript>() : nullptr;
}

bool TessApp::play(int level, int lives) {
    prefs().setInt("Tess2Life", lives);
    // Both the stored lives and the rigged draw are set before the load, so that the scene finds
    // them when it starts.
    engine().random().rig({double(level)});
    return load("Tess2GameScene") && manager() != nullptr;
}

// Counts up from Piece0 and stops at the first name not found, so the pieces must be numbered
// without gaps.
size_t TessApp::pieceCount() {
    size_t k = 0;
    while (node("Piece" + std::to_string(k))) ++k;
    return k;
}

size_t TessApp::placeCount() {
    size_t i = 0;
    while (node("Place" + std::to_string(i))) ++i;
    return i;
}

eng::Vec2 TessApp::shapeCentre(eng::Node* n) {
    auto* rect = n->get<eng::ui::Rect>();
    auto* image = n->get<eng::ui::Image>();
    const eng::ui::Bounds b = rect->screenRect();
    eng::Vec2 sum;
    // The hit shape is a flat list of x, y pairs given as fractions of the rect. With no corners
    // the rect's own middle, 0.5 by 0.5, is used, which also avoids dividing by zero.
    const size_t corners = image->hitShape.size() / 2;
    for (size_t c = 0; c < corners; ++c) sum += {image->hitShape[2 * c], image->hitShape[2 * c + 1]};
    const eng::Vec2 f = corners ? sum / float(corners) : eng::Vec2{0.5f, 0.5f};
    return {b.min.x + f.x * b.width(), b.min.y + f.y * b.height()};
}

bool TessApp::showInPalette(eng::Node* piece) {
    eng::ui::ScrollView* view = node("Palette")->get<eng::ui::ScrollView>();
    const eng::ui::Bounds port = view->node().get<eng::ui::Rect>()->screenRect();
    // Tries 101 scroll positions, 0 to 1 in hundredths, and stays at the first that fits the
    // piece's whole width. Height is not compared.
    for (int step = 0; step <= 100; ++step) {
        view->setNormalizedPosition(float(step) / 100);
        const eng::ui::Bounds b = piece->get<eng::ui::Rect>()->screenRect();
        if (b.min.x >= port.min.x && b.max.x <= port.max.x) return true;
    }
    ADD_FAILURE() << piece->name() << " never comes into the palette's view";
    return false;
}

bool TessApp::dropAt(size_t k, eng::Vec2 at) {
    eng::Node* p = piece(k);
    if (!p || !showInPalette(p)) return false;
    // The centre is taken after the scroll, because scrolling moves the piece on screen.
    if (!pressAt(shapeCentre(p)) || !moveAt(at)) return false;
    release();
    return true;
}

std::vector<std::pair<size_t, size_t>> TessApp::placement() {
    const size_t places = placeCount(), pieces = pieceCount();
    std::vector<std::vector<size_t>> fits(places);
    for (size_t i = 0; i < places; ++i)
        for (const eng::Ref<eng::Node>& obj : place(i)->get<Tess2ItemSlot>()->Objs)
            for (size_t k = 0; k < pieces; ++k)
                if (obj.get() == piece(k)) fits[i].push_back(k);
    // Augmenting paths: enough for a dozen places.
    std::vector<long> owner(pieces, -1);
    // Finds place i a piece, moving earlier owners if needed. If place 0 holds piece 0 but also
    // fits piece 1, and place 1 fits only piece 0, then place 0 moves to piece 1 and place 1 gets
    // piece 0. The seen flags stop the search from going round in circles.
    std::function<bool(size_t, std::vector<bool>&)> assign = [&](size_t i, std::vector<bool>& seen) {
        for (size_t k : fits[i]) {
            if (seen[k]) continue;
            seen[k] = true;
            if (owner[k] < 0 || assign(size_t(owner[k]), seen)) {
                owner[k] = long(i);
                return true;
            }
        }
        return false;
    };
    for (size_t i = 0; i < places; ++i) {
        std::vector<bool> seen(pieces, false);
        // One place without a piece makes the whole placement fail, so no partial answer is
        // returned.
        if (!assign(i, seen)) return {};
    }
    std::vector<std::pair<size_t, size_t>> out;
    for (size_t k = 0; k < pieces; ++k)
        if (owner[k] >= 0) out.push_back({size_t(owner[k]), k});
    // Collected in piece order, then sorted so that the pairs run by place index.
    std::sort(out.begin(), out.end());
    return out;
}

bool TessApp::atHome(size_t k) {
    eng::Node* p = piece(k);
    auto* drag = p->get<Tess2DragDrop>();
    const eng::Vec2 at = p->get<eng::ui::Rect>()->anchoredPosition;
    // A piece that is merely back under the panel is not enough: the tag, the raycast flag and the
    // position, within 0.01 on each axis, must match too.
    return p->parent() == drag->onPanel.get() && p->tag() == "Untagged" &&
           p->get<eng::ui::Image>()->raycastTarget && std::abs(at.x - drag->startPos.x) < 0.01f &&
           std::abs(at.y - drag->startPos.y) < 0.01f;
}

}  // namespace tessellation::test
