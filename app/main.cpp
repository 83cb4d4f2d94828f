// The `mathgames` program: reads the command line, then plays scenario files, runs headless, or opens the
// window.

#include <exception>
#include <iostream>
#include <memory>

#include "app/catalogue.h"
#include "platform/backend/headless/headless_frontend.h"
#include "platform/backend/sdl/window_frontend.h"
#include "platform/runtime/app.h"
#include "platform/runtime/command_line.h"
#include "platform/runtime/export_progress.h"
#include "platform/runtime/output_check.h"
#include "platform/scenario/monkey.h"

namespace {

int run(const eng::AppOptions& options) {
    eng::SceneCatalogue catalogue;
    buildCatalogue(catalogue);
    if (options.listScenes) {
        for (const auto& name : catalogue.buildList()) std::cout << name << '\n';
        return 0;
    }
    if (options.exportProgress) return eng::exportProgress(options, std::cout, std::cerr);
    if (options.monkey) return eng::runMonkey(catalogue, options, std::cout, std::cerr);

    std::unique_ptr<eng::Frontend> front =
        options.wantsWindow() ? eng::makeWindowFrontend() : eng::makeHeadlessFrontend();
    if (!options.scenarios.empty()) return front->playScenarios(options.scenarios, catalogue, options);
#ifdef __EMSCRIPTEN__
    // In a page the frames run after main has returned, called by the browser: the app outlives it.
    static std::unique_ptr<eng::App> app;
    app = std::make_unique<eng::App>(std::move(catalogue), options);
    return front->run(*app, options);
#else
    eng::App app(std::move(catalogue), options);
    return front->run(app, options);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    eng::AppOptions options = eng::parseCommandLine(argc, argv);
    options.windowTitle = "Maths Games";
    options.windowIcon = "app/art/icon.svg";
    options.windowClass = "org.example.mathgames";
    int status = 1;
    try {
        status = run(options);
    } catch (const std::exception& error) {
        std::cerr << "mathgames: " << error.what() << "\n";
    }
    return eng::checkedExitStatus(status);
}
