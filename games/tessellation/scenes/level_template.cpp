/*
 * Turns a level plan into a template: a picture of places, a scrolling palette of pieces with an
 * arrow at each end, and an empty board layer on top. The places are built first, so that each
 * piece, as it is made, can be entered in the list of every slot it fits. At play, a dragged piece
 * moves from the palette's content to the board layer and may come home again; it finds both nodes
 * by their tags.
 */
#include <algorithm>
#include <string>

#include "games/tessellation/scenes/scenes.h"
#include "games/tessellation/tess2_button_script.h"
#include "games/tessellation/tess2_camera_finder.h"
#include "games/tessellation/tess2_drag_drop.h"
#include "games/tessellation/tess2_item_slot.h"
#include "games/tessellation/tess2_palette_layout.h"
#include "games/tessellation/tess2_scroll_rect_script.h"
#include "platform/core/engine.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"

namespace tessellation {

namespace {
namespace kit = eng::kit;
namespace ui = eng::ui;

// The picture's plate: a pale band a little larger than the places, which takes no hits.
void plate(eng::Engine& e, eng::Node* picture, const LevelPlan& plan) {
    // Starts from a point inside the first place, since starting from (0, 0) would stretch the
    // plate to the origin. The list must not be empty, which the caller checks.
    eng::Vec2 lo = plan.places.front().centre, hi = lo;
    for (const PlacePlan& p : plan.places) {
        lo = {std::min(lo.x, p.centre.x - p.size.x / 2), std::min(lo.y, p.centre.y - p.size.y / 2)};
        hi = {std::max(hi.x, p.centre.x + p.size.x / 2), std::max(hi.y, p.centre.y + p.size.y / 2)};
    }
    // Two places 100 wide centred at x = 0 and x = 100 give lo.x = -50 and hi.x = 150: the middle
    // is 50 and the plate 200 + 60 = 260 wide, 30 over on each side.
    const eng::Vec2 mid = (lo + hi) * 0.5f, size = hi - lo;
    ui::Image* back = ui::makeImage(e, picture, "Plate", ui::at(mid.x, mid.y, size.x + 60, size.y + 40), "",
                                    eng::Color{1, 1, 1, 0.55f});
    back->raycastTarget = false;
}
}  // namespace

eng::Node* buildLevelTemplate(eng::Engine& e, const LevelPlan& plan) {
    eng::Node* root = e.createTemplate(plan.name);
    // Kept for the pieces: a drag divides the pointer's movement by this canvas's scale factor.
    auto* canvas = root->add<ui::Canvas>();
    root->add<ui::Rect>();
    root->add<Tess2CameraFinder>();

    eng::Node* picture = ui::makeRect(e, root, "Picture", ui::fill());
    if (!plan.places.empty()) plate(e, picture, plan);
    // Runs parallel to plan.places: slots[i] belongs to places[i], which the matching loop below
    // relies on.
    std::vector<Tess2ItemSlot*> slots;
    for (size_t i = 0; i < plan.places.size(); ++i) {
        const PlacePlan& p = plan.places[i];
        ui::Image* image =
            ui::makeImage(e, picture, "Place" + std::to_string(i),
                          ui::at(p.centre.x, p.centre.y, p.size.x, p.size.y), placePicture(p.shape));
        // Hits go by the outline, as the rectangles of neighbouring shapes can overlap where a
        // triangle or hexagon slants.
        image->hitShape = hitShape(p.shape);
        slots.push_back(image->node().add<Tess2ItemSlot>());
    }

    // The palette: a strip along the bottom, its content wide enough to drift.
    ui::Image* bar =
        ui::makeImage(e, root, "PaletteBar", ui::at(0, kPaletteY, kPaletteWidth + 20, kPaletteHeight + 20),
                      "", eng::Color{1, 0.957f, 0.863f, 0.9f});
    bar->raycastTarget = false;
    ui::ScrollView* view = ui::makeScrollView(
        e, root, "Palette", ui::at(0, kPaletteY, kPaletteWidth, kPaletteHeight), {kPaletteWidth, 0});
    view->node().setTag("Panel");
    auto* scroller = view->node().add<Tess2ScrollRectScript>();
    eng::Node* content = &view->content->node();
    // Pieces look this tag up as they awake and take the node as their parent when they come home.
    // It is the content and not the viewport, so that they scroll with the row.
    content->setTag("onPanel");
    scroller->symbolsPanel = content;
    // The row lays the pieces out in every copy, and again whenever one leaves or comes home.
    auto* row = content->add<Tess2PaletteLayout>();
    row->minWidth = kPaletteWidth;
    for (size_t k = 0; k < plan.pieces.size(); ++k) {
        const PiecePlan& piece = plan.pieces[k];
        // The position (0, 0) is only a start; the row sets the real one.
        ui::Image* image =
            ui::makeImage(e, content, "Piece" + std::to_string(k), ui::at(0, 0, piece.size.x, piece.size.y),
                          piecePicture(piece.shape), piece.colour);
        row->pieces.emplace_back(&image->node());
        image->hitShape = hitShape(piece.shape);
        // Dragging needs the group on the piece's own node: it fades the piece to 0.6 and stops it
        // blocking hits, so that the drop can reach the place beneath.
        image->node().add<ui::Group>();
        image->node().add<Tess2DragDrop>()->canvas = canvas;
        // Equal pieces are interchangeable: with two like squares and two places for them, both
        // slots list both pieces. A piece that fits nowhere enters no list.
        for (size_t i = 0; i < plan.places.size(); ++i)
            if (fits(piece, plan.places[i])) slots[i]->Objs.push_back(&image->node());
    }

    struct Arrow {
        const char* name;
        float x;
        const char* icon;
        bool right;
    };
    // The arrows' middles are at 740 + 95 = 835 either side, so their inner edges, at 760, clear
    // the bar's end at 750 by 10.
    for (const Arrow& a : {Arrow{"LeftArrow", -(kPaletteWidth / 2 + 95), "back", false},
                           Arrow{"RightArrow", kPaletteWidth / 2 + 95, "resume", true}}) {
        ui::Button* button =
            kit::roundButton(e, root, a.name, ui::at(a.x, kPaletteY, 150, 150), {.icon = a.icon});
        auto* arrow = button->node().add<Tess2ButtonScript>();
        arrow->SRScript = scroller;
        arrow->isRightButton = a.right;
    }

    // The board layer comes last, so that the piece being dragged and the placed ones are drawn over all.
    eng::Node* board = ui::makeRect(e, root, "OnShadow", ui::fill());
    // Pieces find the layer by this tag. It fills the canvas as the picture does, so anchored
    // positions on it compare directly with those of the places.
    board->setTag("onShadow");
    return root;
}

}  // namespace tessellation
