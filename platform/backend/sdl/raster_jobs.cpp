#include "platform/backend/sdl/raster_jobs.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/backend/sdl/texture_upload.h"
#include "platform/frontend/svg_size.h"

namespace eng::window {

namespace {

// Pictures larger than this many pixels are cut into bands rasterised side by side.
constexpr size_t kBandPixels = 160 * 1024;
constexpr int kMaxBands = 8;
constexpr unsigned kMaxThreads = 8;

SDL_Surface* decodeSvgText(const std::string& text, int width) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, 0);
    SDL_RWclose(rw);
    return s;
}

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

RasterJob::RasterJob(RasterJob&& o) noexcept
    : path(std::move(o.path)),
      width(o.width),
      svg(o.svg),
      bytes(std::move(o.bytes)),
      bands(std::move(o.bands)),
      surfaces(std::exchange(o.surfaces, {})),
      stretchW(o.stretchW),
      stretchH(o.stretchH),
      ready(std::exchange(o.ready, nullptr)),
      opaque(o.opaque) {}

RasterJob& RasterJob::operator=(RasterJob&& o) noexcept {
    if (this != &o) {
        for (SDL_Surface* s : surfaces)
            if (s) SDL_FreeSurface(s);
        if (ready) SDL_FreeSurface(ready);
        path = std::move(o.path);
        width = o.width;
        svg = o.svg;
        bytes = std::move(o.bytes);
        bands = std::move(o.bands);
        surfaces = std::exchange(o.surfaces, {});
        stretchW = o.stretchW;
        stretchH = o.stretchH;
        ready = std::exchange(o.ready, nullptr);
        opaque = o.opaque;
    }
    return *this;
}

RasterJob::~RasterJob() {
    for (SDL_Surface* s : surfaces)
        if (s) SDL_FreeSurface(s);
    if (ready) SDL_FreeSurface(ready);
}

SDL_Surface* RasterJob::take() {
    SDL_Surface* whole = nullptr;
    if (surfaces.size() == 1) {
        whole = surfaces[0];
        surfaces.clear();
    } else if (!surfaces.empty()) {
        whole = stack(surfaces);
    }
    // A band that failed leaves the whole picture to one ordinary try.
    if (!whole) whole = decodePicture(bytes, svg, width);
    if (whole && stretchW > 0 && stretchH > 0) whole = stretchSurface(whole, stretchW, stretchH);
    return whole;
}

SDL_Surface* stretchSurface(SDL_Surface* surface, int w, int h) {
    if (!surface || (surface->w == w && surface->h == h)) return surface;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format);
    if (out && SDL_SoftStretchLinear(surface, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(surface);
    return out;
}

SDL_Surface* decodePicture(const std::string& bytes, bool svg, int width) {
    if (svg) return decodeSvgText(bytes, width);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* s = IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return s;
}

RasterJob planRaster(std::string path, std::string bytes, bool svg, std::optional<Vec2> declaredSize,
                     int width) {
    RasterJob job;
    job.path = std::move(path);
    job.width = width;
    job.svg = svg;
    job.bytes = std::move(bytes);
    if (svg && declaredSize) {
        const int height = svgRasterHeight(*declaredSize, width);
        const size_t pixels = size_t(width) * size_t(std::max(height, 0));
        const int count = int(std::min<size_t>(kMaxBands, pixels / kBandPixels));
        for (int i = 0; count > 1 && i < count; ++i) {
            int row = height * i / count, next = height * (i + 1) / count;
            auto text = svgBand(job.bytes, width, row, next - row);
            if (!text) {
                job.bands.clear();
                break;
            }
            job.bands.push_back(std::move(*text));
        }
    }
    job.surfaces.assign(std::max<size_t>(1, job.bands.size()), nullptr);
    return job;
}

void rasterise(std::vector<RasterJob>& jobs) {
    struct Part {
        RasterJob* job;
        size_t index;
    };
    std::vector<Part> parts;
    for (RasterJob& j : jobs)
        for (size_t i = 0; i < j.surfaces.size(); ++i)
            if (!j.surfaces[i]) parts.push_back({&j, i});
    if (parts.empty()) return;
    const size_t decodeParts = parts.size();
    // After the decoding, one more part per job: stacking its bands and converting it for upload, so
    // that the renderer's thread only copies finished pixels into textures.
    for (RasterJob& j : jobs) parts.push_back({&j, SIZE_MAX});

    // SDL learns the processor's features on first use, without a lock. Threads that all make their first
    // surfaces at once can race on that and lose a bit for the rest of the run (SSE2 lost, the audio
    // converters are then missing and every sound fails to decode), so it is asked here, on one thread.
    SDL_HasSSE2();

    std::atomic<size_t> next{0}, finished{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < parts.size();) {
            RasterJob& j = *parts[i].job;
            if (parts[i].index == SIZE_MAX) {
                // Its bands may still be decoding on other threads.
                while (finished.load() < decodeParts) std::this_thread::yield();
                j.ready = toTextureFormat(j.take(), j.opaque);
                continue;
            }
            j.surfaces[parts[i].index] = j.bands.empty() ? decodePicture(j.bytes, j.svg, j.width)
                                                         : decodeSvgText(j.bands[parts[i].index], 0);
            finished.fetch_add(1);
        }
    };
    const unsigned threads = std::min<unsigned>(
        unsigned(parts.size()), std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

}  // namespace eng::window
