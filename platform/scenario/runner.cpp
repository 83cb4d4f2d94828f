/*
 * Plays parsed scenario commands against a Player and turns the outcome into an exit status. Files
 * run one after another, each with its own Player, so nothing held in one app object carries over
 * to the next. Within a file the first problem or exception ends the run, but the remaining files
 * are still played.
 */
#include "platform/scenario/runner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string_view>

#include "platform/core/random.h"
#include "platform/runtime/decimal.h"
#include "platform/scenario/commands.h"
#include "platform/scenario/parser.h"
#include "platform/scenario/player.h"

namespace eng {

FileResult runScript(const ScenarioScript& script, Player& player, std::ostream& err) {
    for (const Command& c : script.commands) {
        const std::string where = script.file + ":" + std::to_string(c.line) + ": ";
        try {
            if (Problem problem = c.row->run(c, player)) {
                err << where << *problem << std::endl;
                return FileResult::Failed;
            }
        } catch (const RigError& rig) {
            // Caught ahead of the general handler so that its message goes out as it stands,
            // without being blamed on the app.
            err << where << rig.what() << std::endl;
            return FileResult::Failed;
        } catch (const std::exception& error) {
            err << where << "the app hit an error: " << error.what() << std::endl;
            return FileResult::Failed;
        }
    }
    return FileResult::Passed;
}

FileResult runScenarioFile(const std::filesystem::path& file, const SceneCatalogue& catalogue,
                           const AppOptions& options, std::ostream& err, const PlayerSetup& setup) {
    ParsedScript parsed = readScript(file);
    // A file that does not parse ends here, before an app is built for it or the setup is called.
    if (!parsed.script) {
        err << parsed.error << std::endl;
        return FileResult::Unreadable;
    }
    Player player(catalogue, Player::scriptedOptions(options));
    if (setup) setup(player);
    // The result is held so that the played time can be written after a failed run as well as a
    // passed one.
    const FileResult result = runScript(*parsed.script, player, err);
    // For the benchmarks (bench/headless/), which set it: how long the file played, in the app's own time.
    if (const char* v = std::getenv("MG_SCENARIO_TIME"); v && *v && std::string_view(v) != "0")
        err << file.string() << ": played "
            << formatDecimal(std::round(player.engine().time().realNow() * 1000) / 1000) << " s" << std::endl;
    return result;
}

int runScenarioFiles(const std::vector<std::filesystem::path>& files, const SceneCatalogue& catalogue,
                     const AppOptions& options, std::ostream& out, std::ostream& err,
                     const PlayerSetup& setup) {
    int passed = 0, failed = 0;
    int status = 0;
    for (const auto& file : files) {
        FileResult r = runScenarioFile(file, catalogue, options, err, setup);
        if (r == FileResult::Passed) {
            ++passed;
        } else {
            ++failed;
            // The enum's values serve as exit statuses, so the largest wins: Failed (1) then
            // Unreadable (2) gives 2, and a later Failed leaves it at 2.
            status = std::max(status, int(r));
        }
    }
    out << passed << " passed, " << failed << " failed" << std::endl;
    return status;
}

}  // namespace eng
