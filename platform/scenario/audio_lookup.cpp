/*
 * Turns the way a scenario names a clip into a clip name and answers questions about sound from
 * the engine's Audio system. parseClipQuery needs no engine: it keeps the text and, after an @, a
 * parsed field path. clipName follows that path through a live behaviour at the time of the call,
 * so one query can give different clips as the game changes. A mark has to be taken before the
 * sounds it is later compared with.
 */
#include "platform/scenario/audio_lookup.h"

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace eng {

std::optional<ClipQuery> parseClipQuery(std::string_view text, std::string& error) {
    ClipQuery q;
    q.text = std::string(text);
    if (text.empty()) {
        error = "the clip is missing";
        return std::nullopt;
    }
    if (text.front() == '@') {
        std::string why;
        auto path = parseFieldPath(text.substr(1), true, why);
        if (!path) {
            // Drops the reason's own lead-in up to its first ": ", so the message opens once,
            // quoting the clip with its @.
            error = "bad clip '" + shownWord(q.text) + "': " + why.substr(why.find(": ") + 2);
            return std::nullopt;
        }
        q.field = std::move(*path);
    }
    return q;
}

std::optional<std::string> clipName(Engine& engine, const ClipQuery& q, std::string& problem) {
    if (!q.field) return q.text;
    const FieldPath& f = *q.field;
    Behaviour* b = engine.findBehaviour(f.className, f.classIndex);
    if (!b) {
        problem = "no live " + classLabel(f.className, f.classIndex);
        return std::nullopt;
    }
    const FieldInfo* info = b->classInfo().field(f.field);
    if (!info) {
        problem = f.className + " has no field " + f.field;
        return std::nullopt;
    }
    if (info->kind != FieldKind::Clip && info->kind != FieldKind::ClipList) {
        problem = f.className + "." + f.field + " holds no clip";
        return std::nullopt;
    }
    if (f.element && info->kind != FieldKind::ClipList) {
        problem = f.className + "." + f.field + " is not a list";
        return std::nullopt;
    }
    // Without an index the path means element 0, so a list field reads its first clip.
    size_t j = f.element.value_or(0);
    if (j >= info->count(*b)) {
        problem = info->kind == FieldKind::ClipList
                      ? f.className + "." + f.field + " has " + std::to_string(info->count(*b)) + " clips"
                      : f.className + "." + f.field + " holds no clip";
        return std::nullopt;
    }
    // An element can exist and still hold an empty clip, which has no name to give.
    Clip clip = info->clip(*b, j);
    if (!clip) {
        problem = f.className + "." + f.field + " holds no clip";
        return std::nullopt;
    }
    return clip.name();
}

SoundMark soundMark(Engine& engine) { return SoundMark(engine.system<Audio>().mark()); }

std::vector<std::string> soundsStartedSince(Engine& engine, SoundMark mark) {
    std::vector<std::string> out;
    for (const ClipStart& s : engine.system<Audio>().startsSince(mark)) out.push_back(s.clip);
    return out;
}

bool clipPlaying(Engine& engine, const std::string& clip) { return engine.system<Audio>().isPlaying(clip); }

bool soundAvailable(std::string&) { return true; }

}  // namespace eng
