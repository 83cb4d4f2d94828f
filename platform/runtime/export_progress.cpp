#include "platform/runtime/export_progress.h"

#include <ostream>
#include <system_error>

#include "platform/progress/csv_export.h"
#include "platform/progress/record_store.h"
#include "platform/services/log.h"
#include "platform/services/preferences.h"

namespace eng {

int exportProgress(const AppOptions& options, std::ostream& out, std::ostream& err) {
    Log log;
    progress::RecordStore store(log);
    const auto file =
        progress::RecordStore::besidePreferences(options.prefs ? *options.prefs : Preferences::defaultPath());
    // No record yet is an empty one: exporting makes no record of its own.
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        store.open(file);
        // A damaged or locked record would export as an empty one: say it cannot be read instead.
        if (!store.persistent()) {
            err << "mathgames: --export-progress: cannot read the record of play " << file.string();
            if (!log.lines().empty()) err << " (" << log.lines().back() << ")";
            err << "\n";
            return 1;
        }
    }
    std::string why;
    if (!progress::exportRecord(store, *options.exportProgress, why)) {
        err << "mathgames: --export-progress: " << why << "\n";
        return 1;
    }
    const size_t n = store.answers().size();
    out << "wrote " << n << (n == 1 ? " answer" : " answers") << " to " << options.exportProgress->string()
        << "\n";
    return 0;
}

}  // namespace eng
