#pragma once
// What a scenario reads from the user interface: buttons by their binding, label texts, image fills. Kept
// apart from the node queries so that those build on the core alone.

#include <optional>
#include <string>
#include <vector>

#include "platform/scenario/node_query.h"

namespace eng {

NodeLookup findButtonNode(Engine& engine, const NodeQuery& query);
// The label on the node or, if it has none, the first label among its descendants (depth first).
std::optional<std::string> labelText(Node& node, std::string& problem);
// The fill fraction of the node's image.
std::optional<float> fillFraction(Node& node, std::string& problem);

}  // namespace eng
