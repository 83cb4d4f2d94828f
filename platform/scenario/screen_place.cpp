#include "platform/core/engine.h"
#include "platform/scenario/node_query.h"

namespace eng {

std::optional<Vec2> screenPlace(Engine&, Node& node, std::string& problem) {
    problem = "no main camera to show '" + node.name() + "' on screen";
    return std::nullopt;
}

}  // namespace eng
