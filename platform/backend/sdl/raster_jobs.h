#pragma once
// Rasterising pictures side by side: a batch of pictures, each whole or cut into bands, decoded by a pool of
// threads. Touches nothing but the jobs' own bytes and SDL's surfaces, so a batch can run while the main
// thread does something else (opening the window, at start-up).

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

struct SDL_Surface;

namespace eng::window {

struct RasterJob {
    std::string path;
    int width = 0;  // raster width; 0 for bitmaps
    bool svg = false;
    std::string bytes;               // the file
    std::vector<std::string> bands;  // the picture cut into bands of rows; empty: rasterised whole
    std::vector<SDL_Surface*> surfaces;
    // When set, the picture once decoded is stretched to this size (see stretchSurface).
    int stretchW = 0, stretchH = 0;
    // After rasterise(): the whole picture in its texture format, and whether it is opaque.
    SDL_Surface* ready = nullptr;
    bool opaque = false;

    RasterJob() = default;
    RasterJob(const RasterJob&) = delete;
    RasterJob& operator=(const RasterJob&) = delete;
    RasterJob(RasterJob&&) noexcept;
    RasterJob& operator=(RasterJob&&) noexcept;
    ~RasterJob();

    // The whole picture (bands stacked), now owned by the caller; null when it could not be decoded.
    SDL_Surface* take();
};

// A job for `bytes` at `width`; large vector pictures are cut into bands.
RasterJob planRaster(std::string path, std::string bytes, bool svg, std::optional<Vec2> declaredSize,
                     int width);

// One picture, on the calling thread.
SDL_Surface* decodePicture(const std::string& bytes, bool svg, int width);
// The picture resampled (linearly, as the renderer scales a picture) to w by h pixels; frees the one given.
// A picture rasterised at one scale and stretched once is drawn after that as a copy, where a picture of
// its own shape would be scaled at every paint; and its lines keep the thickness the scaling gives them,
// which a drawing stretched each way before rasterising does not.
SDL_Surface* stretchSurface(SDL_Surface* surface, int w, int h);

// Every job's surfaces, on up to 8 threads including the calling one, then each job's `ready` picture;
// returns when all are done.
void rasterise(std::vector<RasterJob>& jobs);

}  // namespace eng::window
