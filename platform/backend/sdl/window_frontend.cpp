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
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/backend/sdl/input_pump.h"
#include "platform/backend/sdl/mixer_output.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/raster_jobs.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/backend/sdl/window_scenario.h"
#include "platform/backend/sdl/window_session.h"
#include "platform/frontend/env_flag.h"
#include "platform/frontend/frame_pacer.h"
#include "platform/frontend/frame_stats.h"
#include "platform/frontend/scene_draw.h"
#include "platform/runtime/app.h"
#include "platform/runtime/app_options.h"
#include "platform/services/system_opener.h"
#include "platform/video/video_player.h"

namespace eng {

namespace {

using window::envFlag;
using window::WindowSession;
using Clock = WindowSession::Clock;

// Taken while the program's globals are set up, as near to launch as this library can see.
const Clock::time_point kLaunch = Clock::now();

double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
double secondsAfterLaunch(Clock::time_point t) { return std::chrono::duration<double>(t - kLaunch).count(); }

// A measurement aid: with MG_TOUR_SECONDS=N the window shows each scene of the build list for N seconds in
// turn, then quits, so one process can be measured across every scene.
double tourSeconds() {
    const char* v = std::getenv("MG_TOUR_SECONDS");
    return v ? std::atof(v) : 0;
}

// With MG_TRACE_STARTUP=1, one log line once the first frame is presented: when each step of the start-up
// was done, in seconds after launch.
struct StartupTrace {
    double sceneBuilt = 0, sdlUp = 0, windowOpen = 0, picturesIn = 0;

    std::string line(double painting, double presenting) const {
        char text[320];
        const double epoch =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        std::snprintf(text, sizeof text,
                      "startup: first frame presented %.1f ms after launch (scene built %.1f, SDL up %.1f, "
                      "window open %.1f, early pictures in %.1f, drawing %.1f, presenting %.1f; clock %.6f)",
                      secondsSince(kLaunch) * 1000, sceneBuilt * 1000, sdlUp * 1000, windowOpen * 1000,
                      picturesIn * 1000, painting * 1000, presenting * 1000, epoch);
        return text;
    }
};

// The app's own run in a window: the scene starts, the window opens, then frames run until the window is
// closed, the app asks to quit or --at T seconds are up.
class WindowRun {
public:
    WindowRun(App& app, const AppOptions& options)
        : app_(app),
          engine_(app.engine()),
          options_(options),
          request_(window::WindowRequest::from(options)),
          traceStartup_(envFlag("MG_TRACE_STARTUP")),
          traceFrames_(envFlag("MG_TRACE_FRAMES")) {}
    ~WindowRun() {
        if (earlyRaster_.joinable()) earlyRaster_.join();
    }
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    int run() {
#ifdef __GLIBC__
        // Pixels come and go in blocks of megabytes, decoded on several threads. With its adaptive threshold
        // the allocator soon keeps such blocks in per-thread heaps after they are freed instead of handing
        // them back, and a visit to every scene then peaks 25 MiB higher. A fixed threshold keeps them mapped
        // on their own.
        mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
        if (!startScene()) return 2;
        if (!open()) return 1;
        loop();
        // With MG_TRACE_FRAMES=1 the times of the drawn frames are summed up in one log line at the end.
        if (traceFrames_) {
            engine_.log().line(frameStats_.summary());
            if (std::string shapes = session_.painter().shapeSummary(); !shapes.empty())
                engine_.log().line(shapes);
        }
        // The mixer goes before the window: the Audio system holds it and is part of the engine, which
        // outlives this run, so it is detached here while SDL is still up.
        if (auto* audio = engine_.findSystem<Audio>()) audio->setOutput(nullptr);
        return status_;
    }

private:
    // The scene is built and its first frame run before the window opens, so that its pictures can be
    // rasterised on other threads while the display server is being talked to: at start-up the two take
    // about as long as each other.
    bool startScene() {
        engine_.system<Videos>().setDecoding(true);
        if (!app_.start()) return false;
        engine_.frame(0);
        startup_.sceneBuilt = secondsSince(kLaunch);
        if (!request_.fullscreen) {
            Log scratchLog;  // the painter's own cache reports missing art, once
            scratchLog.setEcho(false);
            window::ArtCache planner(nullptr, scratchLog);
            window::DrawList first;
            window::buildDrawList(engine_, first, [&](const std::string& p) { return planner.aspect(p); });
            early_ =
                planner.plan(window::pictureWants(first, window::letterbox(request_.width, request_.height)));
            earlyRaster_ = std::thread([this] { window::rasterise(early_); });
        }
        return true;
    }

    // The window, its painter with the early pictures, and the input.
    bool open() {
        if (!session_.open(request_)) return false;
        startup_.sdlUp = secondsAfterLaunch(session_.sdlStarted());
        startup_.windowOpen = secondsAfterLaunch(session_.windowOpened());
        window::SdlWindow& win = session_.window();
        engine_.log().line("window: " + win.rendererName() + " renderer" +
                           (win.vsync() ? " with vsync" : "") + (win.fellBack() ? " (no GPU)" : ""));
        engine_.device().setOpener(launchSystemOpener);
        window::Painter& painter = session_.startPainter(engine_.log());
        input_ = std::make_unique<window::InputPump>(win, engine_.inputQueue());
        if (earlyRaster_.joinable()) earlyRaster_.join();
        painter.art().adopt(early_);
        startup_.picturesIn = secondsSince(kLaunch);
        session_.showing(engine_);
        return true;
    }

    void loop() {
        const double tour = tourSeconds();
        size_t tourNext = 1;
        const Clock::time_point loopStart = Clock::now();
        Clock::time_point last = loopStart;

        while (true) {
            window::PumpResult pr = input_->pump();
            if (pr.quit) break;
            needRedraw_ = needRedraw_ || pr.redraw;

            const Clock::time_point now = Clock::now();
            const double dt = std::chrono::duration<double>(now - last).count();
            last = now;
            engine_.frame(dt);
            if (engine_.device().quitRequested()) break;
            keepScreenAwake();

            const double running = secondsSince(loopStart);
            // Without --at the picture is of the first complete frame.
            const bool shotDue = options_.screenshot && (!options_.at || running >= *options_.at);
            const bool timeUp = !options_.screenshot && options_.at && running >= *options_.at;

            session_.build(engine_, list_);
            const bool hidden = (SDL_GetWindowFlags(session_.window().window()) &
                                 (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
            // A frame identical to the one on screen is neither drawn nor presented: most of the time a menu
            // shows nothing new, and drawing it again would only burn the battery.
            bool drew = false;
            if ((needRedraw_ || shotDue || !(list_ == shown_)) && (!hidden || shotDue)) {
                drew = true;
                if (!present(shotDue)) break;
            }
            if (timeUp) break;
            startSound();

            if (tour > 0 && running >= tour * double(tourNext)) {
                const auto& scenes = app_.catalogue().buildList();
                if (tourNext >= scenes.size()) break;
                engine_.scenes().load(scenes[tourNext++]);
            }

            // A still screen costs nothing: when this frame changed nothing on screen and nothing moves,
            // plays or waits on a timer soon, the loop sleeps until the next event or deadline instead of
            // running empty frames. The time slept is handed to the engine, so its deadlines come due on
            // time.
            if (!drew && firstPresented_ && audioTried_) {
                double still = engine_.stillFor();
                if (options_.at) still = std::min(still, *options_.at - running);
                if (tour > 0) still = std::min(still, tour * double(tourNext) - running);
                if (still > pacer_.period()) {
                    constexpr double kLongest = 3600;  // a wait without deadline still wakes once an hour
                    SDL_WaitEventTimeout(nullptr, int(std::ceil(std::min(still, kLongest) * 1000)));
                    const Clock::time_point woke = Clock::now();
                    engine_.passStill(std::chrono::duration<double>(woke - last).count());
                    last = woke;
                    continue;
                }
            }

            double wait = pacer_.wait(secondsSince(loopStart));
            if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
        }
    }

    // Paints the frame and presents it. A screenshot that is due is taken in place of presenting, and ends
    // the run: then returns false.
    bool present(bool shotDue) {
        const double tPaint = secondsSince(kLaunch);
        session_.paint(list_, needRedraw_ ? nullptr : &shown_);
        if (shotDue) {
            status_ = session_.screenshot(*options_.screenshot) ? 0 : 1;
            return false;
        }
        const double tPresent = secondsSince(kLaunch);
        session_.present();
        if (traceFrames_) {
            if (lastDrawn_ >= 0) frameStats_.add(tPresent - lastDrawn_, tPresent - tPaint);
            lastDrawn_ = tPresent;
        }
        std::swap(shown_, list_);
        needRedraw_ = false;
        if (!firstPresented_) {
            firstPresented_ = true;
            if (traceStartup_) engine_.log().line(startup_.line(tPaint, tPresent));
        }
        return true;
    }

    // Sound starts after the first picture is up: opening the audio device can take longer than the whole
    // first frame, and the Audio system replays what was asked for meanwhile from the start.
    void startSound() {
        if (!firstPresented_ || audioTried_) return;
        audioTried_ = true;
        if (auto out = window::MixerOutput::open(engine_.log()))
            engine_.system<Audio>().setOutput(std::move(out));
    }

    void keepScreenAwake() {
        if (engine_.device().screenKeptAwake() == screenAwake_) return;
        screenAwake_ = engine_.device().screenKeptAwake();
        if (screenAwake_)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    App& app_;
    Engine& engine_;
    const AppOptions& options_;
    const window::WindowRequest request_;
    const bool traceStartup_;
    const bool traceFrames_;
    std::vector<window::RasterJob> early_;
    std::thread earlyRaster_;
    WindowSession session_;
    std::unique_ptr<window::InputPump> input_;
    window::FramePacer pacer_;
    window::DrawList list_, shown_;
    StartupTrace startup_;
    window::FrameStats frameStats_;
    double lastDrawn_ = -1;
    bool audioTried_ = false;
    bool screenAwake_ = false;
    bool needRedraw_ = true;
    bool firstPresented_ = false;
    int status_ = 0;
};

class WindowFrontend final : public Frontend {
public:
    int run(App& app, const AppOptions& options) override { return runWindow(app, options); }
    int playScenarios(const std::vector<std::filesystem::path>& files, const SceneCatalogue& catalogue,
                      const AppOptions& options) override {
        return runScenariosInWindow(files, catalogue, options);
    }
};

}  // namespace

std::unique_ptr<Frontend> makeWindowFrontend() { return std::make_unique<WindowFrontend>(); }

int runWindow(App& app, const AppOptions& options) { return WindowRun(app, options).run(); }

}  // namespace eng
