#pragma once
// A plain value: the fixed argument of a button binding or a named operation, or a behaviour field read by
// name.

#include <string>
#include <variant>

namespace eng {

using Value = std::variant<std::monostate, int, float, bool, std::string>;

inline bool isNone(const Value& v) { return std::holds_alternative<std::monostate>(v); }
std::string toString(const Value& v);

}  // namespace eng
