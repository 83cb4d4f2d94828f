/*
 * Runs the app without a window: scenario files go to the scenario runner with standard output and
 * error as its streams, while a plain run starts the app and steps it through a FrameDriver.
 */
#include "platform/backend/headless/headless_frontend.h"

#include <cstdio>
#include <iostream>

#include "platform/runtime/app.h"
#include "platform/runtime/app_options.h"
#include "platform/runtime/frame_driver.h"
#include "platform/scenario/runner.h"

namespace eng {

namespace {

class HeadlessFrontend final : public Frontend {
public:
    int run(App& app, const AppOptions& options) override { return runHeadless(app, options); }
    int playScenarios(const std::vector<std::filesystem::path>& files, const SceneCatalogue& catalogue,
                      const AppOptions& options) override {
        return runScenarioFiles(files, catalogue, options, std::cout, std::cerr);
    }
};

}  // namespace

std::unique_ptr<Frontend> makeHeadlessFrontend() { return std::make_unique<HeadlessFrontend>(); }

int runHeadless(App& app, const AppOptions& options) {
    // Refused before the app starts, with the same status 2 as a failed start.
    if (options.screenshot) {
        std::fputs("mathgames: the headless front end draws nothing, so --screenshot needs the window\n",
                   stderr);
        return 2;
    }
    if (!app.start()) return 2;
    FrameDriver driver(app);
    // -1 stands for no limit; a limit of 0 runs no frame at all.
    const long limit = options.at ? driver.framesFor(*options.at) : -1;
    for (long n = 0; limit < 0 || n < limit; ++n) {
        driver.frame();
        // Tested after the frame, so the frame in which the app asks to quit is still completed.
        if (app.quitRequested()) break;
    }
    return 0;
}

}  // namespace eng
