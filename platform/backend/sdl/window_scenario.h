#pragma once
// Scenario files played in a real window: the same scripted run as headless, drawn frame by frame, so a bug
// report's scenario can end in a picture of what the child would see.

#include <filesystem>
#include <vector>

namespace eng {

class SceneCatalogue;
struct AppOptions;

// Plays each file as the headless runner does, drawing every frame. With options.screenshot, saves the
// window's picture once the scripted run reaches options.at seconds (or at its end, if it is shorter).
// Prints "N passed, M failed" and returns the runner's exit status, or 1 when the window cannot open.
int runScenariosInWindow(const std::vector<std::filesystem::path>& files, const SceneCatalogue& catalogue,
                         const AppOptions& options);

}  // namespace eng
