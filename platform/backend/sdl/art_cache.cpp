#include "platform/backend/sdl/art_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/backend/sdl/raster_jobs.h"
#include "platform/backend/sdl/texture_upload.h"
#include "platform/core/assets.h"
#include "platform/frontend/size_bucket.h"
#include "platform/frontend/svg_size.h"
#include "platform/services/log.h"

namespace eng::window {

namespace {

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

// The first callback frees both textures of a raster that is dropped; the second holds on to
// rasters used in the current frame, since callers have copies of their raw texture pointers.
ArtCache::ArtCache(SDL_Renderer* renderer, Log& log, size_t budgetBytes)
    : renderer_(renderer),
      log_(log),
      rasters_(
          budgetBytes,
          [](Picture& p) {
              if (p.texture) SDL_DestroyTexture(p.texture);
              if (p.core) SDL_DestroyTexture(p.core);
          },
          [this](const Picture& p) { return p.frame == frame_; }) {}

void ArtCache::clearRasters() {
    rasters_.clear();
    // Parts are made for the sizes their plates are drawn at, which go with the rasters.
    for (auto it = sources_.begin(); it != sources_.end();)
        it = isPartName(it->first) ? sources_.erase(it) : std::next(it);
}

ArtCache::~ArtCache() {
    // The textures belong to the renderer, so the cache must be destroyed before it. The
    // placeholder never enters rasters_ and is freed separately.
    rasters_.clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

// Reads a file on its first request and remembers the outcome, failure included, so a missing file
// is neither reopened nor logged again. The reference stays valid while other paths are added,
// because map nodes do not move.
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
    // An empty file counts as missing too, just like one that cannot be opened.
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
    // Only SVG sources are given a size, and a height of 0 would divide by zero; other cases give
    // nullopt.
    if (s.size && s.size->y > 0) return s.size->x / s.size->y;
    return std::nullopt;
}

ArtCache::Width ArtCache::rasterWidth(Source& src, float pixelWidth, float pixelHeight) {
    if (!src.svg) return {0, true};
    // A part is made for one size: rasterised at its own, then stretched to the one it is drawn at.
    if (src.stretchW) return {int(src.size->x), true};
    float aspect = src.size && src.size->y > 0 ? src.size->x / src.size->y : 1.0f;
    // Wide enough that neither side of the box is short of pixels. A box of the picture's own shape but for
    // rounding (a background 2027.6 by 720.2 pixels for a picture of 2028 by 720) takes the width between
    // the two: rounding the larger up would make the raster a pixel too large both ways, and so scaled and
    // blended at every paint instead of copied.
    const float across = std::fabs(pixelWidth), byHeight = std::fabs(pixelHeight) * aspect;
    float need = std::max(across, byHeight);
    if (std::fabs(across - byHeight) <= 2.0f) need = std::round((across + byHeight) / 2);
    int exact = std::clamp(int(std::ceil(need - 0.01f)), 1, kMaxRasterSize);
    const SizeSettle::Verdict v = src.settle.ask(exact, frame_);
    return v.settled ? Width{v.width, true} : Width{sizeBucket(v.width), false};
}

// Stamps the raster with the current frame, which protects it from eviction until the next
// beginFrame().
Picture* ArtCache::cached(const std::string& path, Width width) {
    Picture* p = find(path, width);
    if (p) p->frame = frame_;
    return p;
}

Picture* ArtCache::find(const std::string& path, Width width) {
    if (Picture* p = rasters_.find(Key{path, width.width})) return p;
    // A raster up to two buckets larger shrinks well enough; reusing it spares a rasterisation on every
    // step of a shrinking animation.
    if (!width.exact && width.width > 0) {
        // Adding 1 steps past the current bucket to the next one. Exact widths skip this search,
        // as a settled picture is to be copied unscaled, and so do bitmaps with width 0.
        for (int w = sizeBucket(width.width + 1), n = 0; n < 2 && w < kMaxRasterSize;
             w = sizeBucket(w + 1), ++n)
            if (Picture* p = rasters_.find(Key{path, w})) return p;
    }
    return nullptr;
}

SDL_Surface* ArtCache::decode(const Source& src, int width) {
    SDL_Surface* s = decodePicture(src.bytes, src.svg, width);
    return src.stretchW ? stretchSurface(s, src.stretchW, src.stretchH) : s;
}

Picture ArtCache::upload(const std::string& path, Source& src, int width, SDL_Surface* surface) {
    bool solid = false;
    return uploadReady(path, src, width, toTextureFormat(surface, solid), solid);
}

Picture ArtCache::uploadReady(const std::string& path, Source& src, int width, SDL_Surface* surface,
                              bool solid) {
    // Marking the source missing makes later requests return the placeholder at once, without
    // another decode or log line.
    if (!surface) {
        src.missing = true;
        log_.line("art: cannot read picture " + path + ": " + IMG_GetError() + " (drawn as a placeholder)");
        return placeholder();
    }
    ++rasterisations_;
    SDL_Texture* t = makeTexture(renderer_, surface, solid);
    Picture pic{t, surface->w, surface->h, false, solid, frame_};
    // Four bytes a pixel are charged to the budget, so a 512 x 512 picture costs 1 MiB.
    size_t bytes = size_t(pic.width) * size_t(pic.height) * 4;
    // Has to come before the surface is freed, because the core is cut from its pixels.
    if (t && !solid) addCore(pic, surface, bytes);
    SDL_FreeSurface(surface);
    if (!t) return placeholder();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // Stored under the requested width, not the surface's, so that the next lookup with the same
    // request finds it.
    rasters_.put(Key{path, width}, pic, bytes);
    return pic;
}

void ArtCache::addCore(Picture& pic, SDL_Surface* surface, size_t& bytes) {
    // Worth a second texture only where it spares blending a good many pixels.
    constexpr int kLeastCoreArea = 96 * 96;
    // At least 18432 pixels are needed: 128 x 128 is too small, 136 x 136 is enough.
    if (!renderer_ || size_t(surface->w) * size_t(surface->h) < size_t(kLeastCoreArea) * 2) return;
    const CoreRect c = opaqueCore(surface);
    // The core must also cover a third of the picture: at 300 x 300 that is 30000 of 90000 pixels.
    if (c.w * c.h < kLeastCoreArea || 3 * c.w * c.h < surface->w * surface->h) return;
    // The same pixels read without their alpha: copying XRGB onto the XRGB window is a plain copy of memory.
    SDL_Surface* inside = SDL_CreateRGBSurfaceWithFormatFrom(
        static_cast<Uint8*>(surface->pixels) + size_t(c.y) * surface->pitch + size_t(c.x) * 4, c.w, c.h, 32,
        surface->pitch, SDL_PIXELFORMAT_RGB888);
    if (!inside) return;
    pic.core = SDL_CreateTextureFromSurface(renderer_, inside);
    // This surface only borrowed the pixels; they still belong to the caller's surface, which must
    // outlive it.
    SDL_FreeSurface(inside);
    if (!pic.core) return;
    SDL_SetTextureBlendMode(pic.core, SDL_BLENDMODE_NONE);
    pic.coreX = c.x, pic.coreY = c.y, pic.coreW = c.w, pic.coreH = c.h;
    // The core is charged to the same cache entry, as both textures are freed together.
    bytes += size_t(c.w) * size_t(c.h) * 4;
}

ArtCache::Target ArtCache::target(const std::string& path, Source& src, float pixelWidth, float pixelHeight) {
    const Width width = rasterWidth(src, pixelWidth, pixelHeight);
    if (!width.exact || !src.svg || !src.size || isPartName(path)) return {&path, &src, width};
    // Drawn at its own shape but for rounding, the raster is copied as it is.
    const int w = width.width, h = svgRasterHeight(*src.size, w);
    if (std::fabs(pixelWidth - float(w)) <= 1.0f && std::fabs(pixelHeight - float(h)) <= 1.0f)
        return {&path, &src, width};
    // Settled in a box of another shape: the picture stretched to the box is rasterised, and copied from
    // then on, instead of a raster of its own shape scaled at every paint.
    const int bw = int(std::lround(pixelWidth)), bh = int(std::lround(pixelHeight));
    if (bw < 1 || bh < 1 || bw > kMaxRasterSize || bh > kMaxRasterSize) return {&path, &src, width};
    const std::string* name =
        partSource(path, src, {0, 0, src.size->x, src.size->y}, float(w) / src.size->x, bw, bh);
    if (!name) return {&path, &src, width};
    Source& fitted = sources_.find(*name)->second;
    return {name, &fitted, rasterWidth(fitted, float(bw), float(bh))};
}

Picture ArtCache::get(const std::string& path, float pixelWidth, float pixelHeight) {
    Source& src = source(path);
    if (src.missing) return placeholder();
    const Target t = target(path, src, pixelWidth, pixelHeight);
    if (Picture* p = cached(*t.path, t.width)) return *p;
    return upload(*t.path, *t.src, t.width.width, decode(*t.src, t.width.width));
}

void ArtCache::prepare(const std::vector<Want>& wants) {
    std::vector<RasterJob> jobs = plan(wants);
    // One picture is rasterised where it is drawn; more go side by side.
    size_t parts = 0;
    // Surfaces are counted rather than jobs, since one job can hold several that are worth sharing
    // out.
    for (const RasterJob& j : jobs) parts += j.surfaces.size();
    if (parts < 2) return;
    rasterise(jobs);
    adopt(jobs);
}

std::vector<RasterJob> ArtCache::plan(const std::vector<Want>& wants) {
    std::vector<RasterJob> jobs;
    auto add = [&](const std::string& path, Source& src, Width want) {
        if (cached(path, want)) return;
        for (const RasterJob& j : jobs)
            if (j.path == path && j.width == want.width) return;
        RasterJob& job = jobs.emplace_back(planRaster(path, src.bytes, src.svg, src.size, want.width));
        job.stretchW = src.stretchW, job.stretchH = src.stretchH;
    };
    PlateParts parts;
    for (const Want& w : wants) {
        Source& src = source(w.path);
        if (src.missing) continue;
        if (w.border.any() && settledParts(src, w.box, w.border, parts)) {
            for (int i = 0; i < parts.count; ++i) {
                const PlatePart& p = parts.parts[size_t(i)];
                const std::string* name = partSource(w.path, src, p.region, parts.scale, p.dst.w, p.dst.h);
                if (!name) continue;
                Source& part = sources_.find(*name)->second;
                add(*name, part, rasterWidth(part, float(p.dst.w), float(p.dst.h)));
            }
            continue;
        }
        const Target t = target(w.path, src, w.pixelWidth, w.pixelHeight);
        add(*t.path, *t.src, t.width);
    }
    return jobs;
}

void ArtCache::adopt(std::vector<RasterJob>& jobs) {
    for (RasterJob& j : jobs) {
        // A plate's part planned by another cache (at start-up) comes with its picture.
        if (isPartName(j.path) && !sources_.contains(j.path)) {
            Source& part = sources_[j.path];
            part.bytes = j.bytes;
            part.svg = true;
            part.size = svgDeclaredSize(part.bytes);
            part.stretchW = j.stretchW, part.stretchH = j.stretchH;
        }
        Source& src = source(j.path);
        if (src.missing || rasters_.find(Key{j.path, j.width})) continue;
        SDL_Surface* ready = std::exchange(j.ready, nullptr);
        if (ready)
            uploadReady(j.path, src, j.width, ready, j.opaque);
        else
            upload(j.path, src, j.width, j.take());
    }
    jobs.clear();
}

Picture ArtCache::placeholder() {
    // Made on first need and then shared; if creation fails, the next call tries again.
    if (!placeholder_) {
        // A small checker, stretched when drawn; the border is drawn by the caller at the box's real size.
        constexpr int kCells = 4, kCell = 8, kSide = kCells * kCell;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            for (int cy = 0; cy < kCells; ++cy)
                for (int cx = 0; cx < kCells; ++cx) {
                    // Colours are packed as 0xRRGGBB and the top left cell is magenta, because (0
                    // + 0) % 2 is 0.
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
    // Equals kSide, 4 cells of 8 pixels, the real size of the texture.
    int side = 32;
    return {placeholder_, side, side, true};
}

}  // namespace eng::window
