#include "platform/backend/sdl/window_scenario.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/frame_presenter.h"
#include "platform/backend/sdl/frame_recorder.h"
#include "platform/backend/sdl/mixer_output.h"
#include "platform/backend/sdl/window_session.h"
#include "platform/frontend/env_flag.h"
#include "platform/frontend/frame_pacer.h"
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
    window::FramePresenter presenter(session);
    // Painted in full, unless MG_CHECK_DAMAGE asks for the window's partial paints, each compared with a full
    // one: then scripted play checks them too. (The window keeps its pixels only with the software renderer.)
    // MG_SCENARIO_PACE=1 plays the script at the app's own pace instead, for measuring a game while it is
    // played: 60 frames a second on the clock, the sound through the audio device, and, as the app does, a
    // frame painted only where it changed and not at all when nothing did.
    const bool paced = window::envFlag("MG_SCENARIO_PACE");
    const bool paintInPart = paced || window::envFlag("MG_CHECK_DAMAGE");
    window::FramePacer pacer;
    const window::FramePresenter::Clock::time_point runStart = window::FramePresenter::Clock::now();
    bool shot = false;
    std::unique_ptr<window::FrameRecorder> recorder = window::FrameRecorder::fromEnvironment();

    auto save = [&] {
        shot = true;
        if (!presenter.screenshot(*options.screenshot)) status = 1;
    };
    // The scripted run drives the frames; the window only shows them. Its own events are drained so it stays
    // responsive, but a real mouse never mixes with the script's pointer. (With MG_TRACE_FRAMES the script's
    // frames follow each other at once, so a frame's interval is all it costs: the step, the painting and the
    // present.)
    auto show = [&](App& app) {
        SDL_PumpEvents();
        Engine& engine = app.engine();
        const window::FramePresenter::Clock::time_point begun = window::FramePresenter::Clock::now();
        const bool changed = presenter.build(engine);
        const bool shotDue =
            options.screenshot && !shot && engine.time().realNow() + 1e-6 >= options.at.value_or(0);
        if (changed || shotDue || !paced) {
            presenter.paint(paintInPart);
            if (recorder) recorder->capture(session.window().renderer());
            if (shotDue) save();
            presenter.present(begun);
        }
        if (paced) {
            const double now =
                std::chrono::duration<double>(window::FramePresenter::Clock::now() - runStart).count();
            const double wait = pacer.wait(now);
            if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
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
        else if (paced)
            if (auto out = window::MixerOutput::open(player.engine().log()))
                player.engine().system<Audio>().setOutput(std::move(out));
    };
    int result = runScenarioFiles(files, catalogue, options, std::cout, std::cerr, setup);
    if (options.screenshot && !shot) {
        presenter.paintShown();
        save();
    }
    for (const std::string& line : presenter.traceLines()) std::fprintf(stderr, "%s\n", line.c_str());
    return status ? status : result;
}

}  // namespace eng
