#pragma once
// Draws a DrawList with an SDL renderer: pictures (tinted, flipped, rotated, filled), boxes, ellipses and
// text, letterboxed into the renderer's output.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/sdl/art_cache.h"
#include "platform/backend/sdl/text_cache.h"
#include "platform/backend/sdl/video_textures.h"
#include "platform/frontend/damage.h"
#include "platform/frontend/draw_list.h"
#include "platform/frontend/lru_budget.h"
#include "platform/frontend/view_mapping.h"

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Color;
struct SDL_Texture;

namespace eng {
class Log;
}

namespace eng::window {

// The pictures a list draws, at their sizes in a viewport's pixels: what the art cache should have ready.
std::vector<ArtCache::Want> pictureWants(const DrawList& list, const Viewport& viewport);

class Painter {
public:
    Painter(SDL_Renderer* renderer, Log& log, const FontFiles& fonts);

    // Clears to black (the letterbox bars), then draws the list into the view and nowhere else. `onScreen`,
    // when given, is the list the previous paint drew and the window still shows: a renderer that keeps its
    // pixels between frames (the software one) then draws again only the rectangles the new list changes.
    void paint(const DrawList& list, const Viewport& viewport, const DrawList* onScreen = nullptr);
    // Puts what paint drew on the display: after a partial paint only its rectangles.
    void present();

    // A new scene: the old one's rasters and texts make way for the new one's.
    void sceneChanged() {
        art_.clearRasters();
        text_.clear();
    }

    ArtCache& art() { return art_; }
    TextCache& text() { return text_; }

    // With MG_TRACE_FRAMES=1: the pictures drawn scaled into a box of one size in many paints in a row
    // ("pictures scaled at paint: ..."), which SDL resamples (and blends) every time, or an empty line when
    // there were none. A picture growing in passes through sizes; one that has settled keeps its box, and
    // is rasterised at it after 20 paints, so one still scaled after 30 is drawn at a size not its own.
    std::string shapeSummary() const;

private:
    // Resolves every item's picture and extent for this frame (into pictures_ and extents_).
    void resolve(const DrawList& list);
    ItemExtent extent(const DrawItem& item, const Picture& pic);
    void drawItems(const DrawList& list);
    void clearView(const DrawList& list, const SDL_Rect* area);
    void picture(const DrawItem& item, const Picture& pic);
    void plate(const DrawItem& item, const Plate& plate);
    // Copies a picture at its own size with its top left corner at (x, y) output pixels; untinted, the
    // opaque inside of a translucent one is copied without blending.
    void copyOwnSize(const Picture& pic, int x, int y, SDL_Color c);
    void placeholderBorder(const DrawItem& item);
    // With the frame trace: the picture was drawn scaled into a box of this size in this paint.
    void noteScaled(const std::string& path, int boxW, int boxH, const Picture& pic);
    void videoPicture(const DrawItem& item);
    void solid(const DrawItem& item);
    // The triangles (three corners each, output pixels) of an ellipse, a turned box or an outline.
    void shapeCorners(const DrawItem& item, std::vector<Vec2>& out) const;
    // The share of the item's box its fill shows: of the texture, or plain colour without one.
    void filledShare(const DrawItem& item, SDL_Texture* texture, SDL_Color c);
    void mesh(const DrawItem& item, const Picture& pic);
    void label(const DrawItem& item);
    // Clips to what the item may touch (the view, its own clip, the rectangle drawn again); false when
    // nothing of it can show.
    bool setClip(const DrawItem& item);
    PixelRect clipPixels(const DrawItem& item) const;
    static uint32_t labelRgb(const DrawItem& item);
    int labelWrap(const DrawItem& item) const;
    SDL_FRect labelRect(const DrawItem& item, const TextPicture& t) const;
    Vec2 corner(const DrawItem& item, Vec2 unit) const;
    // An upright box in output pixels, and the pixels its fill surely covers.
    SDL_FRect boxRect(const DrawItem& item) const;
    PixelRect opaqueBoxInside(const DrawItem& item) const;
    bool translucentBox(const SDL_FRect& r, SDL_Color c);

    // With MG_CHECK_DAMAGE=1 every partial paint is compared with a full one, and a difference logged.
    void checkPartial(const DrawList& list);

    SDL_Renderer* renderer_;
    Log& log_;
    bool checkDamage_ = false;
    bool traceShapes_ = false;
    uint64_t paints_ = 0;
    // The pictures drawn scaled, by file and box: the longest run of paints in a row that drew it so.
    struct ScaledKey {
        std::string path;
        int boxW = 0, boxH = 0;
        // By hand: the browser build's library has no three-way comparison of strings.
        bool operator<(const ScaledKey& o) const {
            return std::tie(path, boxW, boxH) < std::tie(o.path, o.boxW, o.boxH);
        }
    };
    struct Scaled {
        uint64_t lastPaint = 0;
        int run = 0, longest = 0;
        int pictureW = 0, pictureH = 0;
    };
    std::map<ScaledKey, Scaled> scaled_;
    ArtCache art_;
    TextCache text_;
    VideoTextures videos_;
    Viewport vp_;
    int outW_ = 0, outH_ = 0;
    bool clipOn_ = false;
    PixelRect clip_;                    // the clip set, when clipOn_
    const PixelRect* frame_ = nullptr;  // the rectangle being drawn again, in a partial paint
    // This frame's pictures and extents, item by item, and those of the list on screen.
    std::vector<Picture> pictures_;
    std::vector<int> plateOf_;  // the item's plate in plates_, or -1
    std::vector<Plate> plates_;
    std::vector<ItemExtent> extents_, shownExtents_;
    std::vector<PixelRect> covers_;  // where opaque pictures replace every pixel this frame
    std::vector<PixelRect> clearBars_, clearView_;
    std::vector<Vec2> meshCorners_;  // a mesh's corners in output pixels, while its extent is found
    std::vector<Vec2> shapeCorners_;
    Viewport shownVp_;
    int shownW_ = 0, shownH_ = 0;
    bool shownValid_ = false;
    std::vector<PixelRect> damage_;
    bool partial_ = false;
    bool bars_ = false;  // the view leaves bars in the output, which nothing may draw over
    bool software_;      // SDL's software renderer, whose slow paths the painter steers around
    static constexpr size_t kShadeTextureArea = 256 * 256;
    static constexpr size_t kShadeBudget = size_t(12) << 20;
    using ShadeKey = std::tuple<int, int, uint32_t>;
    LruBudget<ShadeKey, SDL_Texture*> shades_;
};

}  // namespace eng::window
