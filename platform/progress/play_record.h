#pragma once
// The record of play as the running app keeps it: the store, the child playing now, and the clocks that
// say how long a question took and when a game was played. Games reach it only through the kit's hook
// (platform/kit/record.h) and never read it; the grown-ups' corner reads it.
//
// A play is one visit to a scene in which answers were given: it starts when the scene was loaded and ends
// with the last answer, or when the scene is left.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/system.h"
#include "platform/progress/record_store.h"

namespace eng {
class Engine;
}

namespace eng::progress {

// One answer as a game judged it.
struct Judgement {
    std::string game;      // the game's folder name
    int level = 0;         // the game's level or round, 0 when it has none
    std::string question;  // as the child saw it
    std::string answer;    // as the child gave it
    bool right = false;
    std::optional<int> score;  // the game's score after this answer, when it keeps one
};

class PlayRecord final : public System {
public:
    explicit PlayRecord(Engine& engine);
    ~PlayRecord() override;

    RecordStore& store() { return store_; }
    // Seconds since 1970 by the device's clock; tests set their own.
    std::function<int64_t()> clock;
    // Where the corner's export button writes; empty means the documents folder, looked up when it writes (a
    // scripted run sets its own folder).
    std::filesystem::path exportFolder;
    // Fills a child's record with a made-up month of play ending on the day of `now`, for pictures of the
    // corner and checks of its numbers; given by the app, which knows its games and their questions.
    std::function<void(RecordStore&, int64_t child, int64_t now)> sample;

    void judged(const Judgement& j);
    // Scenario checks: what was recorded this run, in order.
    int answersThisRun() const { return answersThisRun_; }

    void endFrame(double realDt) override;
    void sceneUnloaded() override;
    int order() const override { return 100; }

private:
    void endPlay();

    Engine& engine_;
    RecordStore store_;
    int64_t sceneLoadedAt_ = 0;
    bool sceneFresh_ = true;       // the scene's start time is taken at its first frame
    double questionSeconds_ = 0;   // real seconds while the game ran, since the last answer or the load
    std::optional<PlayRow> play_;  // the play of this scene, once it has an answer
    int answersThisRun_ = 0;
};

}  // namespace eng::progress
