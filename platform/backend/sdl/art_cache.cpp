#include "platform/backend/sdl/art_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/backend/sdl/size_bucket.h"
#include "platform/backend/sdl/svg_size.h"
#include "platform/core/assets.h"
#include "platform/services/log.h"

namespace eng::window {

namespace {

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, Log& log, size_t budgetBytes)
    : renderer_(renderer), log_(log), rasters_(budgetBytes, [](Picture& p) {
          if (p.texture) SDL_DestroyTexture(p.texture);
      }) {}

ArtCache::~ArtCache() {
    rasters_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

ArtCache::Source& ArtCache::source(const std::string& path) {
    auto it = sources_.find(path);
    if (it != sources_.end()) return it->second;
    Source& s = sources_[path];
    s.svg = endsWith(path, ".svg");
    std::ifstream in(assetPath(path), std::ios::binary);
    if (in) {
        std::ostringstream all;
        all << in.rdbuf();
        s.bytes = std::move(all).str();
    }
    if (s.bytes.empty()) {
        s.missing = true;
        log_.line("art: missing picture " + path + " (drawn as a placeholder)");
    } else if (s.svg) {
        s.size = svgDeclaredSize(s.bytes);
    }
    return s;
}

std::optional<float> ArtCache::aspect(const std::string& path) {
    Source& s = source(path);
    if (s.missing) return std::nullopt;
    if (s.size && s.size->y > 0) return s.size->x / s.size->y;
    return std::nullopt;
}

SDL_Texture* ArtCache::rasterise(const std::string& path, Source& src, int width, int& outW, int& outH) {
    SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), int(src.bytes.size()));
    SDL_Surface* surface = src.svg ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!surface) {
        src.missing = true;
        log_.line("art: cannot read picture " + path + ": " + IMG_GetError() + " (drawn as a placeholder)");
        return nullptr;
    }
    ++rasterisations_;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    outW = surface->w;
    outH = surface->h;
    SDL_FreeSurface(surface);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

Picture ArtCache::get(const std::string& path, float pixelWidth, float pixelHeight) {
    Source& src = source(path);
    if (src.missing) return placeholder();

    // Bitmaps are used as they are; only vector art has a size to choose.
    int want = 0;
    if (src.svg) {
        float aspect = src.size && src.size->y > 0 ? src.size->x / src.size->y : 1.0f;
        // Wide enough that neither side of the box is short of pixels.
        float need = std::max(std::fabs(pixelWidth), std::fabs(pixelHeight) * aspect);
        want = sizeBucket(int(std::ceil(need)));
    }
    Key key{path, want};
    if (Picture* p = rasters_.find(key)) return *p;

    // A raster up to two buckets larger shrinks well enough; reusing it spares a rasterisation on every
    // step of a shrinking animation.
    if (want > 0) {
        for (int w = sizeBucket(want + 1), n = 0; n < 2 && w < kMaxRasterSize; w = sizeBucket(w + 1), ++n)
            if (Picture* p = rasters_.find(Key{path, w})) return *p;
    }

    int w = 0, h = 0;
    SDL_Texture* t = rasterise(path, src, want, w, h);
    if (!t) return placeholder();
    Picture pic{t, w, h, false};
    rasters_.put(key, pic, size_t(w) * size_t(h) * 4);
    return pic;
}

Picture ArtCache::placeholder() {
    if (!placeholder_) {
        // A small checker, stretched when drawn; the border is drawn by the caller at the box's real size.
        constexpr int kCells = 4, kCell = 8, kSide = kCells * kCell;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            for (int cy = 0; cy < kCells; ++cy)
                for (int cx = 0; cx < kCells; ++cx) {
                    unsigned c = ((cx + cy) % 2) ? kPlaceholderGrey : kPlaceholderMagenta;
                    SDL_Rect r{cx * kCell, cy * kCell, kCell, kCell};
                    SDL_FillRect(s, &r, SDL_MapRGB(s->format, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff));
                }
            placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
            // Hard cell edges at any size, and the exact magenta survives for the smoke test to count.
            if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
        }
    }
    int side = 32;
    return {placeholder_, side, side, true};
}

}  // namespace eng::window
