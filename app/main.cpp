// The `mathgames` program: reads the command line, then plays scenario files, runs headless, or opens the
// window.

#include <exception>
#include <iostream>

#include "app/catalogue.h"
#include "platform/backend/headless/headless_frontend.h"
#include "platform/runtime/app.h"
#include "platform/runtime/command_line.h"
#include "platform/scenario/monkey.h"
#include "platform/scenario/runner.h"

#if defined(MG_HAVE_WINDOW) && __has_include("platform/backend/sdl/window_frontend.h")
#include "platform/backend/sdl/window_frontend.h"
#include "platform/backend/sdl/window_scenario.h"
#define MG_RUN_WINDOW 1
#endif

namespace {

int run(const eng::AppOptions& options) {
    eng::SceneCatalogue catalogue;
    buildCatalogue(catalogue);
    if (options.listScenes) {
        for (const auto& name : catalogue.buildList()) std::cout << name << '\n';
        return 0;
    }
    if (options.monkey) return eng::runMonkey(catalogue, options, std::cout, std::cerr);

    if (!options.scenarios.empty()) {
#ifdef MG_RUN_WINDOW
        // A picture of a scripted run is taken in a real window; otherwise scenarios play headless.
        if (options.screenshot && !options.headless)
            return eng::runScenariosInWindow(options.scenarios, catalogue, options);
#endif
        return eng::runScenarioFiles(options.scenarios, catalogue, options, std::cout, std::cerr);
    }

    eng::App app(std::move(catalogue), options);
    if (options.headless) return eng::runHeadless(app, options);
#ifdef MG_RUN_WINDOW
    return runWindow(app, options);
#else
    std::cerr << "mathgames: this build has no window front end; run it with --headless "
                 "(for example: mathgames --headless --scenario FILE)\n";
    return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    eng::AppOptions options = eng::parseCommandLine(argc, argv);
    try {
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << "mathgames: " << error.what() << "\n";
        return 1;
    }
}
