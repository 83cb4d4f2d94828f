#include "platform/backend/sdl/frame_recorder.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng::window {

std::unique_ptr<FrameRecorder> FrameRecorder::fromEnvironment() {
    const char* path = std::getenv("MG_RECORD_FRAMES");
    if (!path || !*path) return nullptr;
    std::FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::fprintf(stderr, "mathgames: cannot record frames to %s: %s\n", path, std::strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<FrameRecorder>(new FrameRecorder(f));
}

FrameRecorder::~FrameRecorder() {
    if (file_) std::fclose(file_);
}

void FrameRecorder::capture(SDL_Renderer* renderer) {
    if (!file_) return;
    int w = 0, h = 0;
    std::string problem;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        problem = std::string("the window has no size: ") + SDL_GetError();
    } else if (width_ && (w != width_ || h != height_)) {
        problem = "the window changed size";
    } else {
        width_ = w;
        height_ = h;
        pixels_.resize(size_t(w) * size_t(h));
        // ARGB as native integers is B, G, R, A in memory on the little-endian machines we build for.
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w * 4) != 0)
            problem = std::string("cannot read the window: ") + SDL_GetError();
        else if (std::fwrite(pixels_.data(), 4, pixels_.size(), file_) != pixels_.size())
            problem = "cannot write the frames";
    }
    if (problem.empty()) return;
    std::fprintf(stderr, "mathgames: recording stopped: %s\n", problem.c_str());
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace eng::window
