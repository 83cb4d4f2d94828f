#include "platform/runtime/app.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/input/input_router.h"
#include "platform/services/system_opener.h"

namespace eng {

namespace {

std::filesystem::path makeTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mathgames-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

App::App(SceneCatalogue catalogue, AppOptions options)
    : catalogue_(std::move(catalogue)), options_(std::move(options)) {
    engine_ = std::make_unique<Engine>(catalogue_);
    Engine& e = *engine_;
    e.log().setEcho(options_.echoLog);

    e.settings() = Settings::load(
        e.log(), options_.settingsFile.empty() ? Settings::defaultPath() : options_.settingsFile);
    if (options_.website) e.settings().website = *options_.website;

    if (options_.temporaryPrefs) {
        tempDir_ = makeTempDir();
        if (tempDir_.empty())
            e.log().line("preferences: cannot make a temporary directory; keeping values in memory");
        else
            e.prefs().open(tempDir_ / "prefs");
    } else {
        e.prefs().open(options_.prefs ? *options_.prefs : Preferences::defaultPath());
    }

    if (options_.seed) e.random().seed(*options_.seed);

    // Headless runs only record the addresses asked for; a real run hands them to the desktop.
    if (!options_.headless && options_.scenarios.empty()) e.device().setOpener(launchSystemOpener);

    e.system<InputRouter>();
}

App::~App() {
    engine_.reset();
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

bool App::start() {
    std::string name;
    if (options_.scene) {
        name = *options_.scene;
    } else if (!catalogue_.buildList().empty()) {
        name = catalogue_.buildList().front();
    } else {
        engine_->log().line("The build list is empty: there is no scene to start");
        return false;
    }
    return engine_->loadNow(name);
}

}  // namespace eng
