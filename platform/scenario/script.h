#pragma once
// A scenario file, read: one command per line, its arguments already checked.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/input_state.h"
#include "platform/scenario/audio_lookup.h"
#include "platform/scenario/node_query.h"

namespace eng {

struct CommandRow;

struct Command {
    // The row of the command table this line is (commands.h): its usage names it, e.g. "tap at X Y".
    const CommandRow* row = nullptr;
    int line = 0;
    // The scene, prefs key, tag or name to count, log line, expected text or field value.
    std::string word;
    std::vector<NodeQuery> nodes;
    std::optional<ClipQuery> clip;
    std::optional<FieldPath> field;
    // Rig values, N, T, X, Y, TOL: in the order they were written.
    std::vector<double> numbers;
    uint64_t seed = 0;
    bool yes = false;
    Key key = Key::Space;
};

struct ScenarioScript {
    std::string file;
    std::vector<Command> commands;
};

}  // namespace eng
