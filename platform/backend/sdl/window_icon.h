#pragma once
// The window's icon, which the desktop shows in its task bar and window switcher.

#include <string>

struct SDL_Window;

namespace eng::window {

// Draws the SVG picture at `dataPath` (relative to the data root) at `size` pixels square and gives it to the
// window. A picture that is missing or cannot be drawn leaves the desktop's own icon, and says why.
bool setWindowIcon(SDL_Window* window, const std::string& dataPath, int size, std::string& error);

}  // namespace eng::window
