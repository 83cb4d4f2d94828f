#include "platform/backend/sdl/art_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/backend/sdl/size_bucket.h"
#include "platform/backend/sdl/svg_size.h"
#include "platform/backend/sdl/texture_upload.h"
#include "platform/core/assets.h"
#include "platform/services/log.h"

namespace eng::window {

namespace {

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool opaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (SDL_MUSTLOCK(s)) return false;
    const Uint32 a = s->format->Amask;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & a) != a) return false;
    }
    return true;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, Log& log, size_t budgetBytes)
    : renderer_(renderer),
      log_(log),
      rasters_(
          budgetBytes,
          [](Picture& p) {
              if (p.texture) SDL_DestroyTexture(p.texture);
          },
          [this](const Picture& p) { return p.frame == frame_; }) {
    // SDL learns the processor's features on first use, without a lock. Rasterising threads that all make
    // their first surfaces at once can race on that and lose a bit for the rest of the run (SSE2 lost, the
    // audio converters are then missing and every sound fails to decode), so it is asked here, on one thread.
    SDL_HasSSE2();
}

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

namespace {
// Frames of the same size after which a changing picture counts as settled.
constexpr uint64_t kSettleFrames = 20;
}  // namespace

ArtCache::Width ArtCache::rasterWidth(Source& src, float pixelWidth, float pixelHeight) {
    if (!src.svg) return {0, true};
    float aspect = src.size && src.size->y > 0 ? src.size->x / src.size->y : 1.0f;
    // Wide enough that neither side of the box is short of pixels.
    float need = std::max(std::fabs(pixelWidth), std::fabs(pixelHeight) * aspect);
    int exact = std::clamp(int(std::ceil(need - 0.01f)), 1, kMaxRasterSize);
    if (src.firstAsked == 0) src.firstAsked = frame_;
    if (exact != src.exact) {
        src.exact = exact;
        src.exactSince = frame_;
    }
    src.lastAsked = frame_;
    // New pictures are taken at their size; a size change makes a picture wait until it settles.
    bool settled = src.firstAsked == frame_ || frame_ - src.exactSince >= kSettleFrames;
    return settled ? Width{exact, true} : Width{sizeBucket(exact), false};
}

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
        for (int w = sizeBucket(width.width + 1), n = 0; n < 2 && w < kMaxRasterSize;
             w = sizeBucket(w + 1), ++n)
            if (Picture* p = rasters_.find(Key{path, w})) return p;
    }
    return nullptr;
}

SDL_Surface* ArtCache::decode(const Source& src, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(src.bytes.data(), int(src.bytes.size()));
    SDL_Surface* surface = src.svg ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return surface;
}

Picture ArtCache::upload(const std::string& path, Source& src, int width, SDL_Surface* surface) {
    if (!surface) {
        src.missing = true;
        log_.line("art: cannot read picture " + path + ": " + IMG_GetError() + " (drawn as a placeholder)");
        return placeholder();
    }
    ++rasterisations_;
    const bool solid = opaque(surface);
    SDL_Texture* t = makeTexture(renderer_, surface, solid);
    Picture pic{t, surface->w, surface->h, false, solid, frame_};
    SDL_FreeSurface(surface);
    if (!t) return placeholder();
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    rasters_.put(Key{path, width}, pic, size_t(pic.width) * size_t(pic.height) * 4);
    return pic;
}

Picture ArtCache::get(const std::string& path, float pixelWidth, float pixelHeight) {
    Source& src = source(path);
    if (src.missing) return placeholder();
    Width width = rasterWidth(src, pixelWidth, pixelHeight);
    if (Picture* p = cached(path, width)) return *p;
    return upload(path, src, width.width, decode(src, width.width));
}

namespace {

// Pictures larger than this many pixels are cut into bands rasterised side by side.
constexpr size_t kBandPixels = 160 * 1024;
constexpr int kMaxBands = 8;

// Stacks bands (same width and format) into one surface; frees them.
SDL_Surface* stack(std::vector<SDL_Surface*>& bands) {
    int w = 0, h = 0;
    for (SDL_Surface* b : bands) {
        if (!b || (w && b->w != w) || (bands[0] && b->format->format != bands[0]->format->format)) h = -1;
        if (h < 0) break;
        w = b->w;
        h += b->h;
    }
    SDL_Surface* out =
        h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, bands[0]->format->format) : nullptr;
    if (out) {
        int y = 0;
        for (SDL_Surface* b : bands) {
            for (int r = 0; r < b->h; ++r)
                std::memcpy(static_cast<Uint8*>(out->pixels) + size_t(y + r) * out->pitch,
                            static_cast<const Uint8*>(b->pixels) + size_t(r) * b->pitch, size_t(w) * 4);
            y += b->h;
        }
    }
    for (SDL_Surface* b : bands)
        if (b) SDL_FreeSurface(b);
    bands.clear();
    return out;
}

}  // namespace

void ArtCache::prepare(const std::vector<Want>& wants) {
    struct Pending {
        const std::string* path;
        Source* src;
        int width;
        std::vector<std::string> bandTexts;  // empty: rasterised whole
        std::vector<SDL_Surface*> surfaces;
    };
    std::vector<Pending> pics;
    for (const Want& w : wants) {
        Source& src = source(w.path);
        if (src.missing) continue;
        Width want = rasterWidth(src, w.pixelWidth, w.pixelHeight);
        if (cached(w.path, want)) continue;
        const int width = want.width;
        bool dup = false;
        for (const Pending& p : pics) dup = dup || (*p.path == w.path && p.width == width);
        if (dup) continue;
        Pending p{&w.path, &src, width, {}, {}};
        if (src.svg && src.size) {
            const int height = svgRasterHeight(*src.size, width);
            const size_t pixels = size_t(width) * size_t(std::max(height, 0));
            const int bands = int(std::min<size_t>(kMaxBands, pixels / kBandPixels));
            for (int i = 0; bands > 1 && i < bands; ++i) {
                int row = height * i / bands, next = height * (i + 1) / bands;
                auto text = svgBand(src.bytes, width, row, next - row);
                if (!text) {
                    p.bandTexts.clear();
                    break;
                }
                p.bandTexts.push_back(std::move(*text));
            }
        }
        p.surfaces.assign(std::max<size_t>(1, p.bandTexts.size()), nullptr);
        pics.push_back(std::move(p));
    }

    struct Job {
        Pending* pic;
        size_t part;
    };
    std::vector<Job> jobs;
    for (Pending& p : pics)
        for (size_t i = 0; i < p.surfaces.size(); ++i) jobs.push_back({&p, i});
    if (jobs.size() < 2) return;  // one picture is rasterised where it is drawn

    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
            Pending& p = *jobs[i].pic;
            if (p.bandTexts.empty()) {
                p.surfaces[0] = decode(*p.src, p.width);
            } else {
                const std::string& t = p.bandTexts[jobs[i].part];
                SDL_RWops* rw = SDL_RWFromConstMem(t.data(), int(t.size()));
                p.surfaces[jobs[i].part] = IMG_LoadSizedSVG_RW(rw, 0, 0);
                SDL_RWclose(rw);
            }
        }
    };
    const unsigned threads =
        std::min<unsigned>(unsigned(jobs.size()), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (Pending& p : pics) {
        SDL_Surface* whole = p.surfaces.size() == 1 ? p.surfaces[0] : stack(p.surfaces);
        // A band that failed leaves the whole picture to the ordinary path, which reports it.
        if (!whole) whole = decode(*p.src, p.width);
        upload(*p.path, *p.src, p.width, whole);
    }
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
