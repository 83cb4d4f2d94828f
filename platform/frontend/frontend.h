#pragma once
// The shape every front end has: the app's own run and scripted runs, behind one small interface, so the
// program picks its front end at run time from the command line.

#include <filesystem>
#include <vector>

namespace eng {

class App;
class SceneCatalogue;
struct AppOptions;

class Frontend {
public:
    virtual ~Frontend() = default;

    // Runs the app until it asks to quit (or its window is closed, or --at T seconds are up). Returns the
    // process exit status.
    virtual int run(App& app, const AppOptions& options) = 0;
    // Plays scenario files one after the other, prints "N passed, M failed" and returns the runner's exit
    // status.
    virtual int playScenarios(const std::vector<std::filesystem::path>& files,
                              const SceneCatalogue& catalogue, const AppOptions& options) = 0;
};

}  // namespace eng
