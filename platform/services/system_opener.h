#pragma once

#include <string>

namespace eng {

// Hands a web address to the desktop's opener program without a shell and without waiting for it.
// Returns false, with errno set, when the program cannot be started.
bool launchSystemOpener(const std::string& url);

}  // namespace eng
