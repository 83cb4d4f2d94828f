#pragma once
// The names the scenario language gives the app's keys. The monkey logs its key steps with the same names, so
// a logged run can be replayed as a scenario file.

#include <optional>
#include <string_view>

#include "platform/core/input_state.h"

namespace eng {

struct KeyName {
    std::string_view name;
    Key key;
};

// Every key by its name; Back has a second name, "escape", after its own.
inline constexpr KeyName kKeyNames[] = {
    {"space", Key::Space}, {"enter", Key::Enter}, {"tab", Key::Tab},   {"shift+tab", Key::BackTab},
    {"up", Key::Up},       {"down", Key::Down},   {"left", Key::Left}, {"right", Key::Right},
    {"back", Key::Back},   {"escape", Key::Back},
};

inline std::optional<Key> keyNamed(std::string_view name) {
    for (const KeyName& k : kKeyNames)
        if (k.name == name) return k.key;
    return std::nullopt;
}

inline std::string_view keyName(Key key) {
    for (const KeyName& k : kKeyNames)
        if (k.key == key) return k.name;
    return {};
}

}  // namespace eng
