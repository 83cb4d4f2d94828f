#include "platform/scenario/ui_lookup.h"

#include "platform/core/engine.h"

namespace eng {

NodeLookup findButtonNode(Engine&, const NodeQuery&) {
    NodeLookup none;
    none.problem = "no buttons (this build has no user interface)";
    return none;
}

std::optional<std::string> labelText(Node& node, std::string& problem) {
    problem = "no label on '" + node.name() + "' (this build has no user interface)";
    return std::nullopt;
}

std::optional<float> fillFraction(Node& node, std::string& problem) {
    problem = "no image on '" + node.name() + "' (this build has no user interface)";
    return std::nullopt;
}

}  // namespace eng
