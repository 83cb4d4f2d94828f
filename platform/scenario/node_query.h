#pragma once
// Finding a node the way a scenario names it, shared by the scenario runner and the C++ test harness:
//   Name, Parent/Child/...      the first match in creation order (a path starts anywhere, then children)
//   tag:Tag                     the first active node with that tag
//   @Class, @Class[k]           the node of the first (k-th) live behaviour of that class
//   @Class.field, @Class[k].field, @Class.field[j]
//                               the node that field (element j of a list field) refers to
//   button:Class.Operation[:ARG] the first active button bound to that operation (and fixed argument)
//   any of Name, path and tag:  followed by [k] picks the k-th match, from 0.
// Only active nodes of the running scene and kept-alive nodes are found.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/screen_place.h"

namespace eng {

class Engine;
class Node;

struct NodeQuery {
    enum class Kind { Name, Path, Tag, Behaviour, Field, Button };
    Kind kind = Kind::Name;
    std::string text;                // as written, for messages
    std::vector<std::string> steps;  // Name: one step; Path: every step
    std::string tag;
    std::string className;
    size_t classIndex = 0;  // @Class[k]
    std::string field;
    std::optional<size_t> element;  // @Class.field[j]
    std::string operation;
    std::optional<std::string> argument;  // button:Class.Operation:ARG
    size_t index = 0;                     // [k] after a name, path or tag
};

// Reads a query; on a malformed one returns nothing and says why.
std::optional<NodeQuery> parseNodeQuery(std::string_view text, std::string& error);

// A `Class.field` or `Class[k].field` reference to a behaviour's field (expect field, clips).
struct FieldPath {
    std::string className;
    size_t classIndex = 0;
    std::string field;
    std::optional<size_t> element;
    std::string text;
};
std::optional<FieldPath> parseFieldPath(std::string_view text, bool allowElement, std::string& error);

// "Class", or "Class[k]" for k > 0, as messages name a behaviour.
std::string classLabel(const std::string& className, size_t k);

struct NodeLookup {
    Node* node = nullptr;
    // When nothing was found: what was found instead, for "expected ..., found <problem>".
    std::string problem;
    explicit operator bool() const { return node != nullptr; }
};

NodeLookup findNode(Engine& engine, const NodeQuery& query);
// Every node the query matches, in order (the [k] of the query is ignored).
std::vector<Node*> findAllNodes(Engine& engine, const NodeQuery& query);

}  // namespace eng
