#pragma once
// What a scenario asks of the sound: a clip named directly or through a behaviour's clip field, which clips
// started since a mark, and whether a clip is playing now.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scenario/node_query.h"

namespace eng {

struct ClipQuery {
    std::string text;                // as written
    std::optional<FieldPath> field;  // @Class.field or @Class.field[j]; otherwise `text` is the clip's name
};
std::optional<ClipQuery> parseClipQuery(std::string_view text, std::string& error);

// The clip's name, or nothing with the reason.
std::optional<std::string> clipName(Engine& engine, const ClipQuery& clip, std::string& problem);

// A point in the sound history to compare with later.
using SoundMark = size_t;
SoundMark soundMark(Engine& engine);
// The names of the clips that started playing since the mark, in order.
std::vector<std::string> soundsStartedSince(Engine& engine, SoundMark mark);
bool clipPlaying(Engine& engine, const std::string& clip);
// False, with the reason, when this build has no sound layer to ask.
bool soundAvailable(std::string& problem);

}  // namespace eng
