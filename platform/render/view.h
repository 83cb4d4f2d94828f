#pragma once
// The logical view that scenes are laid out for: pixels, origin bottom left, 1920x1080 unless the front end
// says otherwise. Cameras and canvases read it on every conversion, so a change of window shape takes effect
// on the next frame without anyone being told.

namespace eng {

class Engine;

struct View {
    float width = 1920;
    float height = 1080;
    float aspect() const { return height > 0 ? width / height : 1.0f; }
};

// The engine's view, made on first use.
View& view(Engine& engine);
const View& view(const Engine& engine);

}  // namespace eng
