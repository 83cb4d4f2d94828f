#pragma once
// Draws a DrawList with an SDL renderer: pictures (tinted, flipped, rotated, filled), boxes, ellipses and
// text, letterboxed into the renderer's output.

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/backend/sdl/art_cache.h"
#include "platform/backend/sdl/text_cache.h"
#include "platform/backend/sdl/video_textures.h"
#include "platform/frontend/draw_list.h"
#include "platform/frontend/lru_budget.h"
#include "platform/frontend/view_mapping.h"

struct SDL_Renderer;
struct SDL_FRect;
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

    // Clears to black (the letterbox bars), then draws the list into the view and nowhere else.
    void paint(const DrawList& list, const Viewport& viewport);

    // A new scene: the old one's rasters and texts make way for the new one's.
    void sceneChanged() {
        art_.clearRasters();
        text_.clear();
    }

    ArtCache& art() { return art_; }
    TextCache& text() { return text_; }

private:
    void picture(const DrawItem& item);
    void videoPicture(const DrawItem& item);
    void solid(const DrawItem& item);
    // The share of the item's box its fill shows: of the texture, or plain colour without one.
    void filledShare(const DrawItem& item, SDL_Texture* texture, SDL_Color c);
    void mesh(const DrawItem& item);
    void label(const DrawItem& item);
    // Clips to what the item may touch (the view, and its own clip); false when nothing of it can show.
    bool setClip(const DrawItem& item);
    Vec2 corner(const DrawItem& item, Vec2 unit) const;
    bool translucentBox(const SDL_FRect& r, SDL_Color c);

    SDL_Renderer* renderer_;
    ArtCache art_;
    TextCache text_;
    VideoTextures videos_;
    Viewport vp_;
    bool clipOn_ = false;
    bool bars_ = false;  // the view leaves bars in the output, which nothing may draw over
    bool software_;      // SDL's software renderer, whose slow paths the painter steers around
    static constexpr size_t kShadeTextureArea = 256 * 256;
    static constexpr size_t kShadeBudget = size_t(12) << 20;
    using ShadeKey = std::tuple<int, int, uint32_t>;
    LruBudget<ShadeKey, SDL_Texture*> shades_;
};

}  // namespace eng::window
