#pragma once
// Runs scenario files: each in a fresh app with an empty temporary preferences store, stopping a file at its
// first failed expectation.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/runtime/app_options.h"
#include "platform/scenario/script.h"

namespace eng {

class Player;

enum class FileResult { Passed = 0, Failed = 1, Unreadable = 2 };

// Runs one parsed script. Failures are written to `err` as "file:line: expected ..., found ...".
FileResult runScript(const ScenarioScript& script, Player& player, std::ostream& err);

// Called with each file's fresh player before its script runs: a window front end hooks its frames here to
// show the run as it plays.
using PlayerSetup = std::function<void(Player&)>;

// Runs one file in a fresh app made from `catalogue` and `options`.
FileResult runScenarioFile(const std::filesystem::path& file, const SceneCatalogue& catalogue,
                           const AppOptions& options, std::ostream& err, const PlayerSetup& setup = {});

// Runs every file, then writes "N passed, M failed" (counting files) to `out` as the last line. Returns the
// exit status: 2 when a file could not be read or parsed, else 1 when one failed, else 0.
int runScenarioFiles(const std::vector<std::filesystem::path>& files, const SceneCatalogue& catalogue,
                     const AppOptions& options, std::ostream& out, std::ostream& err,
                     const PlayerSetup& setup = {});

}  // namespace eng
