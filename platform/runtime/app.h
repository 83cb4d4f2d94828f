#pragma once
// One run of the app: the engine over the app's scenes, set up from the command line (settings, preferences,
// seed, input routing), and the choice of the first scene. Front ends drive it frame by frame.

#include <filesystem>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/runtime/app_options.h"

namespace eng {

class App {
public:
    App(SceneCatalogue catalogue, AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Engine& engine() { return *engine_; }
    const Engine& engine() const { return *engine_; }
    const AppOptions& options() const { return options_; }
    const SceneCatalogue& catalogue() const { return catalogue_; }

    // Loads the --scene scene, or the first of the build list. False, after one log line, when that scene
    // does not exist; the caller stops with exit status 2.
    bool start();
    bool quitRequested() const { return engine_->device().quitRequested(); }

private:
    SceneCatalogue catalogue_;  // before the engine, which refers to it
    AppOptions options_;
    std::filesystem::path tempDir_;
    int guard_ = -1;  // its slot among the stores an interrupted run removes
    std::unique_ptr<Engine> engine_;
};

}  // namespace eng
