#include "platform/backend/sdl/window_frontend.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/font_lookup.h"
#include "platform/frontend/frame_pacer.h"
#include "platform/frontend/frame_stats.h"
#include "platform/backend/sdl/input_pump.h"
#include "platform/backend/sdl/mixer_output.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/raster_jobs.h"
#include "platform/frontend/scene_draw.h"
#include "platform/backend/sdl/screenshot.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/runtime/app.h"
#include "platform/runtime/app_options.h"
#include "platform/services/system_opener.h"
#include "platform/video/video_player.h"

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's globals are set up, as near to launch as this library can see.
const Clock::time_point kLaunch = Clock::now();

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

bool envFlag(const char* name) {
    const char* v = std::getenv(name);
    return v && *v && std::string(v) != "0";
}

// A measurement aid: with MG_TOUR_SECONDS=N the window shows each scene of the build list for N seconds in
// turn, then quits, so one process can be measured across every scene.
double tourSeconds() {
    const char* v = std::getenv("MG_TOUR_SECONDS");
    return v ? std::atof(v) : 0;
}

}  // namespace

int runWindow(App& app, const AppOptions& options) {
#ifdef __GLIBC__
    // Pixels come and go in blocks of megabytes, decoded on several threads. With its adaptive threshold the
    // allocator soon keeps such blocks in per-thread heaps after they are freed instead of handing them back,
    // and a visit to every scene then peaks 25 MiB higher. A fixed threshold keeps them mapped on their own.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
    Engine& engine = app.engine();
    engine.system<Videos>().setDecoding(true);
    const window::WindowRequest request = window::WindowRequest::from(options);

    // The scene is built and its first frame run before the window opens, so that its pictures can be
    // rasterised on other threads while the display server is being talked to: at start-up the two take
    // about as long as each other.
    if (!app.start()) return 2;
    engine.frame(0);
    const double tStart = secondsSince(kLaunch);
    std::vector<window::RasterJob> early;
    std::thread earlyRaster;
    if (!request.fullscreen) {
        Log scratchLog;  // the painter's own cache reports missing art, once
        scratchLog.setEcho(false);
        window::ArtCache planner(nullptr, scratchLog);
        window::DrawList first;
        window::buildDrawList(engine, first, [&](const std::string& p) { return planner.aspect(p); });
        early = planner.plan(window::pictureWants(first, window::letterbox(request.width, request.height)));
        earlyRaster = std::thread([&early] { window::rasterise(early); });
    }
    struct Join {
        std::thread& t;
        ~Join() {
            if (t.joinable()) t.join();
        }
    } joinEarly{earlyRaster};

    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "mathgames: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // The font configuration takes a while to read; it is read while the window opens.
    std::future<window::FontFiles> fonts = std::async(std::launch::async, window::findAppFonts);
    int status = 0;
    {
        const double tInit = secondsSince(kLaunch);
        window::SdlWindow win;
        std::string error;
        if (!win.open(request, error)) {
            std::fprintf(stderr, "mathgames: %s\n", error.c_str());
            SDL_Quit();
            return 1;
        }
        const double tWindow = secondsSince(kLaunch);
        engine.log().line("window: " + win.rendererName() + " renderer" + (win.vsync() ? " with vsync" : "") +
                          (win.fellBack() ? " (no GPU)" : ""));
        engine.device().setOpener(launchSystemOpener);

        window::Painter painter(win.renderer(), engine.log(), fonts.get());
        window::InputPump input(win, engine.inputQueue());
        window::FramePacer pacer;
        window::DrawList list, shown;
        auto aspectOf = [&](const std::string& p) { return painter.art().aspect(p); };
        if (earlyRaster.joinable()) earlyRaster.join();
        painter.art().adopt(early);
        const double tFonts = secondsSince(kLaunch);

        const bool traceStartup = envFlag("MG_TRACE_STARTUP");
        // With MG_TRACE_FRAMES=1 the times of the drawn frames are summed up in one log line at the end.
        const bool traceFrames = envFlag("MG_TRACE_FRAMES");
        window::FrameStats frameStats;
        double lastDrawn = -1;
        const double tour = tourSeconds();
        size_t tourNext = 1;
        bool audioTried = false;
        bool screenAwake = false;
        bool needRedraw = true;
        bool firstPresented = false;
        std::string sceneShown = engine.scenes().currentName();
        const Clock::time_point loopStart = Clock::now();
        Clock::time_point last = loopStart;

        while (true) {
            window::PumpResult pr = input.pump();
            if (pr.quit) break;
            needRedraw = needRedraw || pr.redraw;

            const Clock::time_point now = Clock::now();
            const double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            engine.frame(dt);
            if (engine.device().quitRequested()) break;

            if (engine.device().screenKeptAwake() != screenAwake) {
                screenAwake = engine.device().screenKeptAwake();
                if (screenAwake)
                    SDL_DisableScreenSaver();
                else
                    SDL_EnableScreenSaver();
            }

            const double running = secondsSince(loopStart);
            // Without --at the picture is of the first complete frame.
            const bool shotDue = options.screenshot && (!options.at || running >= *options.at);
            const bool timeUp = !options.screenshot && options.at && running >= *options.at;

            if (engine.scenes().currentName() != sceneShown) {
                sceneShown = engine.scenes().currentName();
                painter.sceneChanged();
            }
            window::buildDrawList(engine, list, aspectOf);
            const bool hidden =
                (SDL_GetWindowFlags(win.window()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
            // A frame identical to the one on screen is neither drawn nor presented: most of the time a menu
            // shows nothing new, and drawing it again would only burn the battery.
            bool drew = false;
            if ((needRedraw || shotDue || !(list == shown)) && (!hidden || shotDue)) {
                drew = true;
                const double tPaint = secondsSince(kLaunch);
                painter.paint(list, win.viewport());
                if (shotDue) {
                    status = window::saveScreenshot(win.renderer(), *options.screenshot, error) ? 0 : 1;
                    if (status != 0) std::fprintf(stderr, "mathgames: screenshot: %s\n", error.c_str());
                    break;
                }
                const double tPresent = secondsSince(kLaunch);
                SDL_RenderPresent(win.renderer());
                if (traceFrames) {
                    if (lastDrawn >= 0) frameStats.add(tPresent - lastDrawn, tPresent - tPaint);
                    lastDrawn = tPresent;
                }
                std::swap(shown, list);
                needRedraw = false;
                if (!firstPresented) {
                    firstPresented = true;
                    if (traceStartup) {
                        char line[320];
                        const double epoch =
                            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                                .count();
                        std::snprintf(
                            line, sizeof line,
                            "startup: first frame presented %.1f ms after launch (scene built %.1f, SDL up "
                            "%.1f, "
                            "window open %.1f, early pictures in %.1f, drawing %.1f, presenting %.1f; clock "
                            "%.6f)",
                            secondsSince(kLaunch) * 1000, tStart * 1000, tInit * 1000, tWindow * 1000,
                            tFonts * 1000, tPaint * 1000, tPresent * 1000, epoch);
                        engine.log().line(line);
                    }
                }
            }
            if (timeUp) break;

            // Sound starts after the first picture is up: opening the audio device can take longer than the
            // whole first frame, and the Audio system replays what was asked for meanwhile from the start.
            if (firstPresented && !audioTried) {
                audioTried = true;
                if (auto out = window::MixerOutput::open(engine.log()))
                    engine.system<Audio>().setOutput(std::move(out));
            }

            if (tour > 0 && running >= tour * double(tourNext)) {
                const auto& scenes = app.catalogue().buildList();
                if (tourNext >= scenes.size()) break;
                engine.scenes().load(scenes[tourNext++]);
            }

            // A still screen costs nothing: when this frame changed nothing on screen and nothing moves, plays
            // or waits on a timer soon, the loop sleeps until the next event or deadline instead of running
            // empty frames. The time slept is handed to the engine, so its deadlines come due on time.
            if (!drew && firstPresented && audioTried) {
                double still = engine.stillFor();
                if (options.at) still = std::min(still, *options.at - running);
                if (tour > 0) still = std::min(still, tour * double(tourNext) - running);
                if (still > pacer.period()) {
                    constexpr double kLongest = 3600;  // a wait without deadline still wakes once an hour
                    SDL_WaitEventTimeout(nullptr, int(std::ceil(std::min(still, kLongest) * 1000)));
                    const Clock::time_point woke = Clock::now();
                    engine.passStill(std::chrono::duration<double>(woke - last).count());
                    last = woke;
                    continue;
                }
            }

            double wait = pacer.wait(secondsSince(loopStart));
            if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
        }
        if (traceFrames) engine.log().line(frameStats.summary());
        // The mixer goes before the window: the Audio system holds it and is part of the engine, which
        // outlives this function, so it is detached here while SDL is still up.
        if (auto* audio = engine.findSystem<Audio>()) audio->setOutput(nullptr);
    }
    SDL_Quit();
    return status;
}

}  // namespace eng
