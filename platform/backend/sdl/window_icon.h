#pragma once
// The window's icon, which the desktop shows in its task bar and window switcher.

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Window;

namespace eng::window {

struct FreeSurface {
    void operator()(SDL_Surface* s) const;
};
using IconPicture = std::unique_ptr<SDL_Surface, FreeSurface>;

// Draws the SVG picture at `dataPath` (relative to the data root) at `size` pixels square; needs no window,
// so it can be drawn while the window opens. Null when it is missing or cannot be drawn, with the reason in
// `error`.
IconPicture drawWindowIcon(const std::string& dataPath, int size, std::string& error);
// Gives the picture to the window. Without one the desktop keeps its own icon.
void setWindowIcon(SDL_Window* window, const IconPicture& icon);

}  // namespace eng::window
