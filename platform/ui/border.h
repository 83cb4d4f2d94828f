#pragma once
// The border of a plate's picture: how far in from each side its corners and edges reach, in the picture's
// own units. An image with a border is drawn in nine parts (see Image::border).

namespace eng::ui {

struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const Border&) const = default;
};

}  // namespace eng::ui
