#pragma once
// The front end without a window: fixed real frames, nothing drawn.

#include <memory>

#include "platform/frontend/frontend.h"

namespace eng {

std::unique_ptr<Frontend> makeHeadlessFrontend();

// A headless run without a scenario: starts the app and runs frames until it asks to quit, or for --at T
// seconds. Returns the exit status.
int runHeadless(App& app, const AppOptions& options);

}  // namespace eng
