#pragma once
// Shows an animation frame's picture on the node: on its world sprite, else on its UI image.

#include <string>

namespace eng {

class Node;

// False when the node has neither.
bool showPicture(Node& node, const std::string& picture);

}  // namespace eng
