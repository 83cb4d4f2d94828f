#pragma once
// Every frame of a scripted run in the window, written out as raw pictures for an encoder to make a video
// of: MG_RECORD_FRAMES=FILE (a file or a named pipe) makes the window's scenario player append each frame it
// draws, 4 bytes a pixel in B, G, R, A order, rows top down, at the window's size. A scripted frame is 1/60 s,
// so the pictures are 60 a second of the run's own time however fast the machine draws them.
// tools/record-video uses it.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

struct SDL_Renderer;

namespace eng::window {

class FrameRecorder {
public:
    // Null when MG_RECORD_FRAMES is not set, or (after one line on standard error) cannot be opened.
    static std::unique_ptr<FrameRecorder> fromEnvironment();
    ~FrameRecorder();

    // Appends what the renderer shows now. Stops recording, after one line on standard error, when the
    // picture cannot be read or written or its size changes.
    void capture(SDL_Renderer* renderer);

private:
    explicit FrameRecorder(std::FILE* file) : file_(file) {}
    std::FILE* file_;
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace eng::window
