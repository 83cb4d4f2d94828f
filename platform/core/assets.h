#pragma once
// Where the app's pictures, sounds and videos live. Paths in scenes are relative to the data root
// ("games/fractions/art/eagle.svg"), which holds the same folders as the source tree. The root is, in order:
// $MG_DATA_DIR when set; the source tree when the program runs from the build tree it was built in; else the
// installed data folder found from the program's own place (`../share/mathgames` beside `bin/`), so that an
// install under any prefix works as it is moved. Where the program cannot tell its own place, the source
// tree.

#include <filesystem>
#include <string_view>

namespace eng {

std::filesystem::path assetRoot();
std::filesystem::path assetPath(std::string_view relative);

// The root for a program at `exe` (empty when unknown), with `sourceDir` and `buildDir` the trees it was
// built from and in (either empty when not known) and `dataFromBin` the installed data folder relative to the
// program's folder. Apart from the environment, this is all of assetRoot's choice.
std::filesystem::path dataRootFor(const std::filesystem::path& exe, const std::filesystem::path& sourceDir,
                                  const std::filesystem::path& buildDir,
                                  const std::filesystem::path& dataFromBin);

}  // namespace eng
