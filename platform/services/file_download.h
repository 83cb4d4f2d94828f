#pragma once
// A written file handed to the browser as a download, for the page's build: there the app's files live in
// the page's memory, out of the user's reach.

#include <filesystem>

namespace eng {

// In a page, offers `file` as a download under its own name and removes it from the page's memory; true
// when the page took it. Elsewhere (the desktop, Node) returns false and the file stays where it was written.
bool offerDownload(const std::filesystem::path& file);

}  // namespace eng
