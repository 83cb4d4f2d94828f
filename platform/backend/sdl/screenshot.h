#pragma once
// Saves what the renderer has drawn (before it is presented) as a PNG.

#include <filesystem>
#include <string>

struct SDL_Renderer;

namespace eng::window {

// On failure returns false with `error` set to one line.
bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error);

}  // namespace eng::window
