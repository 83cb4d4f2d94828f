#pragma once
// Where the app's pictures and sounds live. Paths in scenes are relative to the project root
// ("games/fractions/art/eagle.svg"); the root is $MG_DATA_DIR when set, else the source tree the app was
// built from.

#include <filesystem>
#include <string_view>

namespace eng {

std::filesystem::path assetRoot();
std::filesystem::path assetPath(std::string_view relative);

}  // namespace eng
