#include "platform/backend/sdl/window_frontend.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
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
#include "platform/backend/sdl/frame_presenter.h"
#include "platform/backend/sdl/input_pump.h"
#include "platform/backend/sdl/mixer_library.h"
#include "platform/backend/sdl/mixer_output.h"
#include "platform/backend/sdl/painter.h"
#include "platform/backend/sdl/raster_jobs.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/backend/sdl/session_bus.h"
#include "platform/backend/sdl/window_scenario.h"
#include "platform/backend/sdl/window_session.h"
#include "platform/frontend/env_flag.h"
#include "platform/frontend/frame_pacer.h"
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
          traceStartup_(envFlag("MG_TRACE_STARTUP")) {}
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
        if (int status = begin()) return status;
        loop();
        return finish();
    }

    // The scene and the window, before the first frame; 0, or the exit status of a run that cannot start.
    int begin() {
        if (!startScene()) return 2;
        if (!open()) return 1;
        return 0;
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
#ifdef __EMSCRIPTEN__
            window::rasterise(early_);  // a page has one thread
#else
            earlyRaster_ = std::thread([this] { window::rasterise(early_); });
#endif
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

public:
    // What one frame came to: whether the run goes on, and whether the frame drew anything.
    struct Step {
        bool goOn = true;
        bool drew = false;
    };

    // One frame: input, the engine's step, the picture when it changed, sound. The desktop loop calls it
    // between its waits; in a page the browser calls it once per display frame.
    Step step() {
        if (!loopStarted_) {
            loopStarted_ = true;
            loopStart_ = last_ = Clock::now();
        }
        window::PumpResult pr = input_->pump();
        if (pr.quit) return {false, false};
        if (pr.redraw) presenter_.paintWholeNext();

        const Clock::time_point now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        engine_.frame(dt);
        if (engine_.device().quitRequested()) return {false, false};
        keepScreenAwake();

        const double running = secondsSince(loopStart_);
        // Without --at the picture is of the first complete frame.
        const bool shotDue = options_.screenshot && (!options_.at || running >= *options_.at);
        const bool timeUp = !options_.screenshot && options_.at && running >= *options_.at;

        const bool changed = presenter_.build(engine_);
        const bool hidden = (SDL_GetWindowFlags(session_.window().window()) &
                             (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
        // A frame identical to the one on screen is neither drawn nor presented: most of the time a menu
        // shows nothing new, and drawing it again would only burn the battery.
        bool drew = false;
        if ((changed || shotDue) && (!hidden || shotDue)) {
            drew = true;
            if (!present(shotDue)) return {false, true};
        }
        if (timeUp) return {false, drew};
        startSound();

        if (tour_ > 0 && running >= tour_ * double(tourNext_)) {
            const auto& scenes = app_.catalogue().buildList();
            if (tourNext_ >= scenes.size()) return {false, drew};
            engine_.scenes().load(scenes[tourNext_++]);
        }
        return {true, drew};
    }

    const char* sceneName() const { return engine_.scenes().currentName().c_str(); }
    double timeScale() { return engine_.time().scale(); }
    // The browser's back gesture, as the Back key.
    void back() { engine_.inputQueue().key(Key::Back); }

    // What the run ends with, once its frames are over: the frame summary, the sound detached. Returns the
    // process exit status.
    int finish() {
        // With MG_TRACE_FRAMES=1 the times of the drawn frames are summed up in one log line at the end.
        for (const std::string& line : presenter_.traceLines()) engine_.log().line(line);
        // The mixer goes before the window: the Audio system holds it and is part of the engine, which
        // outlives this run, so it is detached here while SDL is still up.
        if (auto* audio = engine_.findSystem<Audio>()) audio->setOutput(nullptr);
        return status_;
    }

private:
    // The desktop's frames, each followed by a wait: until the next frame is due, or, when the screen is
    // still, until the next event or deadline.
    void loop() {
        for (Step s = step(); s.goOn; s = step()) rest(s.drew);
    }

    // A still screen costs nothing: when this frame changed nothing on screen and nothing moves, plays or
    // waits on a timer soon, the loop sleeps until the next event or deadline instead of running empty
    // frames. The time slept is handed to the engine, so its deadlines come due on time.
    void rest(bool drew) {
        const double running = secondsSince(loopStart_);
        if (!drew && firstPresented_ && audioTried_) {
            double still = engine_.stillFor();
            if (options_.at) still = std::min(still, *options_.at - running);
            if (tour_ > 0) still = std::min(still, tour_ * double(tourNext_) - running);
            if (still > pacer_.period()) {
                constexpr double kLongest = 3600;  // a wait without deadline still wakes once an hour
                SDL_WaitEventTimeout(nullptr, int(std::ceil(std::min(still, kLongest) * 1000)));
                const Clock::time_point woke = Clock::now();
                engine_.passStill(std::chrono::duration<double>(woke - last_).count());
                last_ = woke;
                return;
            }
        }
        double wait = pacer_.wait(running);
        if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
    }

    // Paints the frame and presents it. A screenshot that is due is taken in place of presenting, and ends
    // the run: then returns false.
    bool present(bool shotDue) {
        const Clock::time_point begun = Clock::now();
        const double tPaint = secondsSince(kLaunch);
        presenter_.paint(true);
        if (shotDue) {
            status_ = presenter_.screenshot(*options_.screenshot) ? 0 : 1;
            return false;
        }
        const double tPresent = secondsSince(kLaunch);
        presenter_.present(begun);
        if (!firstPresented_) {
            firstPresented_ = true;
            if (traceStartup_) engine_.log().line(startup_.line(tPaint, tPresent));
            // Not before: while a library is being loaded no thread can start, and the start makes several.
            window::loadMixerSoon();
        }
        return true;
    }

    // Sound starts after the first picture is up, once the mixer has been loaded: opening the audio device
    // can take longer than the whole first frame, and the Audio system replays what was asked for meanwhile
    // from the start.
    void startSound() {
        if (!firstPresented_ || audioTried_ || !window::mixerSettled()) return;
        audioTried_ = true;
#ifdef __GLIBC__
        malloc_trim(0);
#endif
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
    const AppOptions options_;  // a copy: in a page the run outlives the caller's options
    const window::WindowRequest request_;
    const bool traceStartup_;
    std::vector<window::RasterJob> early_;
    std::thread earlyRaster_;
    WindowSession session_;
    window::FramePresenter presenter_{session_};
    std::unique_ptr<window::InputPump> input_;
    window::FramePacer pacer_;
    StartupTrace startup_;
    bool audioTried_ = false;
    bool screenAwake_ = false;
    bool firstPresented_ = false;
    int status_ = 0;
    const double tour_ = tourSeconds();
    size_t tourNext_ = 1;
    bool loopStarted_ = false;
    Clock::time_point loopStart_{}, last_{};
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

std::unique_ptr<Frontend> makeWindowFrontend() {
    window::skipSessionBusSearch();  // before any thread
    return std::make_unique<WindowFrontend>();
}

#ifdef __EMSCRIPTEN__

namespace {
std::unique_ptr<WindowRun> run;
}

// The page calls this when the browser's back gesture or button was used (web/page/page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void mg_web_back() {
    if (run) run->back();
}

// In a page the browser runs the frames: the run begins here and returns at once, and each display frame
// calls its step until the app asks to quit. The page is then told, through Module.onQuit, with the exit
// status.
int runWindow(App& app, const AppOptions& options) {
    run = std::make_unique<WindowRun>(app, options);
    if (int status = run->begin()) return status;
    emscripten_set_main_loop(
        [] {
            // After each frame the page writes the preferences folder back to the browser's storage when it
            // changed, and learns the scene shown and the game's time scale (0 while paused), for its tests.
            const bool goOn = run->step().goOn;
            EM_ASM(
                {
                    if (Module.mgAfterFrame) Module.mgAfterFrame(UTF8ToString($0), $1);
                },
                run->sceneName(), run->timeScale());
            if (goOn) return;
            emscripten_cancel_main_loop();
            const int status = run->finish();
            EM_ASM(
                {
                    if (Module.onQuit) Module.onQuit($0);
                },
                status);
        },
        0, false);
    return 0;
}

#else

int runWindow(App& app, const AppOptions& options) { return WindowRun(app, options).run(); }

#endif

}  // namespace eng
