#include "platform/backend/sdl/window_scenario.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/frame_recorder.h"
#include "platform/backend/sdl/window_session.h"
#include "platform/frontend/env_flag.h"
#include "platform/frontend/frame_stats.h"
#include "platform/runtime/app.h"
#include "platform/runtime/app_options.h"
#include "platform/scenario/player.h"
#include "platform/scenario/runner.h"
#include "platform/services/log.h"
#include "platform/video/video_player.h"

namespace eng {

int runScenariosInWindow(const std::vector<std::filesystem::path>& files, const SceneCatalogue& catalogue,
                         const AppOptions& options) {
    Log windowLog;
    window::WindowSession session;
    if (!session.open(window::WindowRequest::from(options))) return 1;
    session.startPainter(windowLog);

    int status = 0;
    // Painted in full, unless MG_CHECK_DAMAGE asks for the window's partial paints, each compared with a full
    // one: then scripted play checks them too. (The window keeps its pixels only with the software renderer.)
    const bool paintInPart = window::envFlag("MG_CHECK_DAMAGE");
    window::DrawList list, shown;
    bool painted = false;
    bool shot = false;
    std::unique_ptr<window::FrameRecorder> recorder = window::FrameRecorder::fromEnvironment();
    // With MG_TRACE_FRAMES=1 the time of every frame shown (the script's frames follow each other at once, so
    // a frame's interval is all it costs: the step, the painting and the present).
    const bool traceFrames = window::envFlag("MG_TRACE_FRAMES");
    window::FrameStats frameStats;
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastShown{};

    auto save = [&] {
        shot = true;
        if (!session.screenshot(*options.screenshot)) status = 1;
    };
    // The scripted run drives the frames; the window only shows them. Its own events are drained so it stays
    // responsive, but a real mouse never mixes with the script's pointer.
    auto show = [&](App& app) {
        SDL_PumpEvents();
        Engine& engine = app.engine();
        const Clock::time_point begun = Clock::now();
        session.build(engine, list);
        session.paint(list, paintInPart && painted ? &shown : nullptr);
        if (recorder) recorder->capture(session.window().renderer());
        if (options.screenshot && !shot && engine.time().realNow() + 1e-6 >= options.at.value_or(0)) save();
        session.present();
        if (paintInPart) {
            std::swap(shown, list);
            painted = true;
        }
        if (traceFrames) {
            const Clock::time_point now = Clock::now();
            if (lastShown != Clock::time_point{})
                frameStats.add(std::chrono::duration<double>(now - lastShown).count(),
                               std::chrono::duration<double>(now - begun).count());
            lastShown = now;
        }
    };
    PlayerSetup setup = [&](Player& player) {
        player.driver().setAfterFrame(show);
        // Videos decode as in the window, each frame showing the picture due at its scripted time.
        Videos& videos = player.engine().system<Videos>();
        videos.setDecoding(true);
        videos.setWaitForPictures(true);
        if (recorder && recorder->tape())
            player.engine().system<Audio>().setOutput(recorder->tape()->output());
    };
    int result = runScenarioFiles(files, catalogue, options, std::cout, std::cerr, setup);
    if (options.screenshot && !shot) {
        session.paint(painted ? shown : list);
        save();
    }
    if (traceFrames) {
        std::fprintf(stderr, "%s\n", frameStats.summary().c_str());
        if (std::string shapes = session.painter().shapeSummary(); !shapes.empty())
            std::fprintf(stderr, "%s\n", shapes.c_str());
    }
    return status ? status : result;
}

}  // namespace eng
