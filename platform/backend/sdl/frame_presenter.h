#pragma once
// Shows the engine's frames in the window, for the app's own run and for scripted runs alike: the scene's
// draw list, painted whole or only where it differs from the picture on screen, a screenshot of what was
// painted, the present, and with MG_TRACE_FRAMES the frames' times and the pictures drawn out of shape.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/window_session.h"
#include "platform/frontend/draw_list.h"
#include "platform/frontend/frame_stats.h"

namespace eng {
class Engine;
}

namespace eng::window {

class FramePresenter {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePresenter(WindowSession& session);

    // Builds this frame's draw list from the engine's scene. True when it differs from the picture on screen,
    // or when the whole picture is to be painted again.
    bool build(Engine& engine);
    // Paints the list built: only where it differs from the picture on screen when `inPart` allows it and
    // that picture is known, else the whole of it.
    void paint(bool inPart);
    // Paints, whole, the list last presented: what a screenshot taken after the run shows.
    void paintShown();
    // Saves what was painted last. On failure writes one line to standard error.
    bool screenshot(const std::filesystem::path& file) { return session_.screenshot(file); }
    // Presents what was painted; the list built is then the picture on screen. With the frame trace, the
    // frame counts from `begun`, when its work started, to its present.
    void present(Clock::time_point begun);
    // The next paint is whole: the window lost its pixels (exposed, resized).
    void paintWholeNext() { whole_ = true; }

    // The frame trace's lines at the end of a run: empty without MG_TRACE_FRAMES.
    std::vector<std::string> traceLines();

private:
    WindowSession& session_;
    const bool traceFrames_;
    DrawList list_, shown_;
    bool whole_ = true;
    bool presentedAny_ = false;
    FrameStats stats_;
    Clock::time_point lastPresented_{};
};

}  // namespace eng::window
