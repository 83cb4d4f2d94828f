#pragma once
// Fields a scenario can read by name: what a component's class describes (plain values, a clip as its name,
// class-wide values), the readings every component or engine part offers beyond that (`enabled`, an image's
// `alpha`), and the engine-wide ones (`Audio.masterVolume`).

#include <optional>
#include <string>

#include "platform/core/value.h"
#include "platform/scenario/node_query.h"

namespace eng {

class Component;

// The k-th live component of that class (or a class derived from it) on `on`, or when `on` is null among
// the live behaviours first and then every component of an active node, in creation order.
Component* findComponent(Engine& engine, Node* on, const std::string& className, size_t k);

// Reads `field.field` of the component; a problem ("expected ..., found ...") when it has no such field or
// the field holds something that is not a plain value.
std::optional<std::string> readField(const Component& c, const FieldPath& field, Value& out);

// An engine-wide reading named like a field (Audio.masterVolume); false when there is none of that name.
bool engineField(Engine& engine, const std::string& className, const std::string& field, Value& out);

}  // namespace eng
