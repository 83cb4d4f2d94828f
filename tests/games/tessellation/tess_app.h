#pragma once
// The tessellation game's scenes on the headless app, with short ways to draw a level, find its pieces and
// places, and lay a piece on a place as a child does: scrolled into view, pressed inside its shape, dragged
// and let go inside the place's shape.

#include <string>
#include <utility>
#include <vector>

#include "games/tessellation/tess2_drag_drop.h"
#include "games/tessellation/tess2_item_slot.h"
#include "games/tessellation/tess2_level_manager.h"
#include "games/tessellation/tess2_scroll_rect_script.h"
#include "tests/harness/harness.h"

namespace tessellation::test {

class TessApp : public eng::test::TestApp {
public:
    TessApp() = default;

    Tess2LevelManager* manager();
    Tess2ScrollRectScript* palette();
    // Loads the play scene with the level template of that index, the store holding the lives given.
    bool play(int level, int lives = 3);

    eng::Node* piece(size_t k) { return node("Piece" + std::to_string(k)); }
    eng::Node* place(size_t i) { return node("Place" + std::to_string(i)); }
    size_t pieceCount();
    size_t placeCount();
    // The middle of the node's shape on screen (its hit shape's corners averaged).
    eng::Vec2 shapeCentre(eng::Node* n);
    // Scrolls the palette until the piece's shape is inside its viewport; false if it never comes.
    bool showInPalette(eng::Node* piece);
    // Drags the piece from the palette and lets go at a point of the view.
    bool dropAt(size_t k, eng::Vec2 at);
    bool putOn(size_t k, size_t i) { return dropAt(k, shapeCentre(place(i))); }
    // A piece for every place (by index), found from the places' lists; empty when no complete placement
    // exists.
    std::vector<std::pair<size_t, size_t>> placement();
    // Whether the piece is at home in the palette: under the palette content, at its first anchored place,
    // untagged and draggable.
    bool atHome(size_t k);
    bool submit() { return tap("button:Tess2LevelManager.submit"); }
};

}  // namespace tessellation::test
