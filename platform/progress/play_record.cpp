#include "platform/progress/play_record.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "platform/core/engine.h"

namespace eng::progress {

namespace {

// After its last answer a play counts on for at most this long: the game-over panel read, one last
// question left unanswered; not the hour a tablet lay on the table.
constexpr int64_t kAfterLastAnswer = 120;

}  // namespace

PlayRecord::PlayRecord(Engine& engine) : engine_(engine), store_(engine.log()) {
    clock = [] {
        return int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count());
    };
}

PlayRecord::~PlayRecord() {
    try {
        endPlay();
    } catch (const std::exception&) {
        // The run is ending: the play's last answer already holds its end.
    }
}

void PlayRecord::judged(const Judgement& j) {
    // The record must never stop a game: a fault here costs the answer, not the play.
    try {
        const int64_t now = clock();
        if (sceneFresh_) sceneLoadedAt_ = now - int64_t(std::lround(questionSeconds_));
        const int64_t child = store_.currentChild();
        if (!play_ || play_->game != j.game || play_->level != j.level || play_->child != child) {
            endPlay();
            play_ = PlayRow{.child = child,
                            .game = j.game,
                            .level = j.level,
                            .started = play_ ? play_->ended : sceneLoadedAt_,
                            .ended = now};
            play_->id = store_.beginPlay(*play_);
        }
        store_.addAnswer({.child = child,
                          .game = j.game,
                          .level = j.level,
                          .question = j.question,
                          .answer = j.answer,
                          .right = j.right,
                          .seconds = std::round(questionSeconds_ * 10) / 10,
                          .at = now});
        play_->ended = now;
        if (j.score) play_->score = *j.score;
        store_.updatePlay(play_->id, play_->ended, play_->score);
        ++answersThisRun_;
    } catch (const std::exception& e) {
        engine_.log().line(std::string("progress: an answer was not recorded (") + e.what() + ")");
    }
    questionSeconds_ = 0;
}

void PlayRecord::endFrame(double realDt) {
    if (sceneFresh_) {
        sceneFresh_ = false;
        sceneLoadedAt_ = clock();
        questionSeconds_ = 0;
    }
    if (engine_.time().scale() > 0) questionSeconds_ += realDt;
}

void PlayRecord::sceneUnloaded() {
    try {
        endPlay();
    } catch (const std::exception& e) {
        engine_.log().line(std::string("progress: the end of a game was not recorded (") + e.what() + ")");
    }
    sceneFresh_ = true;
    questionSeconds_ = 0;
}

void PlayRecord::endPlay() {
    if (!play_) return;
    const PlayRow done = *play_;
    play_.reset();
    store_.updatePlay(done.id, std::clamp(clock(), done.ended, done.ended + kAfterLastAnswer), done.score);
}

}  // namespace eng::progress
