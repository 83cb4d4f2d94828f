#pragma once
// Small builders the two frog scenes share.

#include <string>

#include "platform/ui/builders.h"

namespace eng {
class Engine;
class Node;
namespace ui {
class Image;
}
}  // namespace eng

namespace skipcounting::parts {

// A place centred at (x, y) reference pixels from the parent's bottom left corner.
inline eng::ui::Place px(float x, float y, float w, float h) {
    return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {w, h}};
}

// A picture that takes no hits.
eng::ui::Image* picture(eng::Engine& e, eng::Node* parent, std::string name, const eng::ui::Place& place,
                        const std::string& file);

}  // namespace skipcounting::parts
