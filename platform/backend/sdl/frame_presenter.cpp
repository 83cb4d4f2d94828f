/*
 * Keeps two draw lists, the one being built and the one on screen, so that a caller can skip an
 * unchanged frame or paint only what changed. A frame goes build, paint, present, in that order.
 * present() swaps the lists, which gives the next build its picture to compare with.
 */
#include "platform/backend/sdl/frame_presenter.h"

#include <utility>

#include "platform/frontend/env_flag.h"

namespace eng::window {

FramePresenter::FramePresenter(WindowSession& session)
    : session_(session), traceFrames_(envFlag("MG_TRACE_FRAMES")) {}

bool FramePresenter::build(Engine& engine) {
    session_.build(engine, list_);
    return whole_ || !(list_ == shown_);
}

void FramePresenter::paint(bool inPart) { session_.paint(list_, inPart && !whole_ ? &shown_ : nullptr); }

// Before the first present shown_ holds no frame, so the list just built is painted instead.
void FramePresenter::paintShown() { session_.paint(presentedAny_ ? shown_ : list_); }

void FramePresenter::present(Clock::time_point begun) {
    session_.present();
    // Timed after the present: the renderer may hold its drawing back until then.
    const Clock::time_point now = Clock::now();
    if (traceFrames_) {
        // The first frame has no earlier present to measure from; it only sets the starting time.
        if (presentedAny_)
            stats_.add(std::chrono::duration<double>(now - lastPresented_).count(),
                       std::chrono::duration<double>(now - begun).count());
        lastPresented_ = now;
    }
    std::swap(shown_, list_);
    whole_ = false;
    presentedAny_ = true;
}

std::vector<std::string> FramePresenter::traceLines() {
    if (!traceFrames_) return {};
    std::vector<std::string> lines{stats_.summary()};
    if (std::string shapes = session_.painter().shapeSummary(); !shapes.empty()) lines.push_back(shapes);
    return lines;
}

}  // namespace eng::window
