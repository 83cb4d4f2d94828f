#pragma once
// Pieces of the division game's screens: places in reference pixels, labels, and the kit's buttons bound
// to an operation.

#include <string>

#include "platform/kit/look.h"
#include "platform/ui/builders.h"

namespace eng {
class Component;
}

namespace division::parts {

// Centred on a point of the view, in reference pixels from its bottom left corner.
inline eng::ui::Place px(float x, float y, float w, float h) {
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {w, h}};
}

eng::ui::Label* text(eng::Engine& e, eng::Node* parent, const std::string& name, const eng::ui::Place& place,
                     const std::string& words, float size, bool bold = true);

}  // namespace division::parts
