#pragma once
// The front end with a window: SDL video, text, pictures and sound.

#include <memory>

#include "platform/frontend/frontend.h"

namespace eng {

// Runs the app in a window, and scenario files in one when their run ends in a screenshot. Called before the
// program starts a thread: it may set an environment variable (session_bus.h).
std::unique_ptr<Frontend> makeWindowFrontend();

// Runs the app until its window is closed or the app asks to quit, and returns the process exit status.
int runWindow(App& app, const AppOptions& options);

}  // namespace eng
