#pragma once
// Draws a DrawList with an SDL renderer: pictures (tinted, flipped, rotated, filled), boxes, ellipses and
// text, letterboxed into the renderer's output.

#include <vector>

#include "platform/backend/sdl/art_cache.h"
#include "platform/backend/sdl/draw_list.h"
#include "platform/backend/sdl/text_cache.h"
#include "platform/backend/sdl/view_mapping.h"

struct SDL_Renderer;

namespace eng {
class Log;
}

namespace eng::window {

class Painter {
public:
    Painter(SDL_Renderer* renderer, Log& log, const FontFiles& fonts);

    // Clears to black (the letterbox bars), then draws the list into the view.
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
    void solid(const DrawItem& item);
    void label(const DrawItem& item);
    void setClip(const DrawItem& item);
    Vec2 corner(const DrawItem& item, Vec2 unit) const;

    SDL_Renderer* renderer_;
    ArtCache art_;
    TextCache text_;
    Viewport vp_;
    bool clipOn_ = false;
    std::vector<ArtCache::Want> wants_;
};

}  // namespace eng::window
