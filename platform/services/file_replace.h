#pragma once
// Replacing a file whole: the new bytes go to a temporary file beside it, which is synced and then renamed
// over it. A crash, a kill or a full disk leaves either the old file or the new one, never a cut one, and
// nothing at the path is ever opened for writing (a named pipe or a device there is replaced, not written
// into).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The file a path stands for once symbolic links at its end are followed (at most 40, as the system does),
// so that writing replaces the file a link points to and not the link. A dangling link gives the name it
// points to, where a write creates the file. A path that is no link comes back as it is.
std::filesystem::path followLinks(const std::filesystem::path& file);

// The temporary files of `file` are named `<name>.tmp-XXXXXX` in its directory.
inline constexpr std::string_view kTemporarySuffix = ".tmp-";

// How far a replacement must last. A file the user keeps is synced to the disk before and after the
// rename, so that a power cut leaves the old file or the new one. A scratch file, thrown away when the
// process ends (a scripted run's preferences), need only outlast the process: a kill leaves a whole file
// without the syncs, which would cost most of a save.
enum class Sync { ToDisk, ProcessOnly };

// The last step: moves the complete temporary file over the target and, for Sync::ToDisk, makes the rename
// durable.
using CommitFile = std::function<bool(const std::filesystem::path& temp, const std::filesystem::path& file)>;
bool moveOver(const std::filesystem::path& temp, const std::filesystem::path& file, Sync sync);
inline bool renameOver(const std::filesystem::path& temp, const std::filesystem::path& file) {
    return moveOver(temp, file, Sync::ToDisk);
}

// Writes `bytes` as the whole new content of `file` (mode 0644), making its directory when missing. On
// failure `failure` names the step ("write: No space left on device"), the old file is as it was and the
// temporary file is gone.
bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& failure,
                 const CommitFile& commit = renameOver, Sync sync = Sync::ToDisk);

}  // namespace eng
