#pragma once
// `mathgames --export-progress FILE.csv`: the record of play beside the preferences (the default place, or
// --prefs FILE's), written as a spreadsheet, without opening a window or starting a game.

#include <iosfwd>

#include "platform/runtime/app_options.h"

namespace eng {

// 0 when the file was written (one line on `out` says how many answers), 1 with the reason on `err`.
int exportProgress(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace eng
