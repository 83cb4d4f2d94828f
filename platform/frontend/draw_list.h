#pragma once
// What one frame draws, as plain data in logical view pixels (origin bottom left), back to front. The scene
// is walked into this list first and the list is drawn second, so that a frame identical to the last one is
// recognised by comparing two lists and not drawn at all.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/world_quad.h"
#include "platform/ui/border.h"
#include "platform/video/video_frame.h"

namespace eng::window {

enum class DrawKind : uint8_t { Picture, Box, Ellipse, Text, Mesh };

// How much of a picture is shown. Horizontal and vertical fills keep a strip from the origin side; radial
// fills sweep around the centre starting at the origin side.
enum class FillKind : uint8_t { None, Horizontal, Vertical, Radial };
// The side a fill starts from: for horizontal fills Left/Right, for vertical Bottom/Top, for radial any.
enum class FillOrigin : uint8_t { Left, Right, Bottom, Top };

struct ClipRect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size, logical pixels
    bool operator==(const ClipRect&) const = default;
};

struct DrawItem {
    DrawKind kind = DrawKind::Box;
    Vec2 centre;         // logical pixels
    Vec2 size;           // logical pixels, before rotation
    float angle = 0;     // degrees, counter-clockwise about the centre
    Color color;         // tint; its alpha already holds the opacity of enclosing groups
    std::string source;  // picture path (relative to the asset root) or the text
    bool flipX = false, flipY = false;

    FillKind fill = FillKind::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    bool clockwise = true;

    // A plate: the picture drawn in nine parts, its border kept at one scale (see plate_parts.h). Only for
    // an upright picture shown whole; otherwise it is drawn scaled as one.
    ui::Border border;

    // Text: the box is `size` about `centre`; lines wrap at its width.
    float fontSize = 0;  // reference pixels
    bool bold = false;
    int8_t alignX = 0;  // -1 left, 0 centre, 1 right
    int8_t alignY = 0;  // -1 bottom, 0 middle, 1 top
    bool wrap = true;

    // An outline of this width (logical pixels) instead of a filled box or ellipse; 0 fills.
    float outline = 0;

    bool clipped = false;
    ClipRect clip;

    // Mesh: triangles in logical pixels, each corner with its place in the picture (v up); `source` is the
    // picture (none: the colour alone) and `size` the largest size one repeat of it is drawn at.
    std::vector<QuadVertex> mesh;

    // A picture of a video shown instead of `source`; a new picture makes the list differ.
    std::shared_ptr<const VideoFrame> video;

    bool operator==(const DrawItem&) const = default;
};

// Whether the item is drawn as a plate of nine parts.
inline bool isPlate(const DrawItem& item) {
    return item.kind == DrawKind::Picture && item.border.any() && !item.source.empty() && !item.video &&
           item.angle == 0 && !item.flipX && !item.flipY &&
           (item.fill == FillKind::None || item.fillAmount >= 1);
}

struct DrawList {
    Color background = Color::rgb(0x000000);
    std::vector<DrawItem> items;
    bool operator==(const DrawList&) const = default;
    void clear() {
        items.clear();
        background = Color::rgb(0x000000);
    }
};

}  // namespace eng::window
