#pragma once
// Where the corner's export button puts the spreadsheet: the user's documents folder.

#include <cstdint>
#include <filesystem>

namespace eng::progress {

// XDG_DOCUMENTS_DIR when it is set to an absolute path, else the documents folder named in the user's
// user-dirs.dirs, else ~/Documents when it exists, else the home folder.
std::filesystem::path documentsFolder();
// "maths-progress-2027-01-04.csv", by the device's local date.
std::string exportFileName(int64_t now);

}  // namespace eng::progress
