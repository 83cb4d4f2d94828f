/*
 * Checks the record of play against what a scenario expects, and feeds the app made-up play or
 * typed text. Each check reads the rows afresh from the store that the player's engine holds, and
 * returns nullopt on a match or else a sentence with the wanted and the found value.
 */
#include "platform/scenario/progress_steps.h"

#include "platform/progress/play_record.h"

namespace eng {

namespace {

progress::RecordStore& store(Player& p) { return p.engine().system<progress::PlayRecord>().store(); }

}  // namespace

Problem expectProgressAnswers(Player& p, int64_t count) {
    const size_t n = store(p).answers().size();
    if (int64_t(n) == count) return std::nullopt;
    return "expected " + std::to_string(count) + " answers in the record, found " + std::to_string(n);
}

Problem expectProgressAnswer(Player& p, int64_t index, const std::string& want) {
    const auto rows = store(p).answers();
    // A negative index counts from the end: with 3 rows, -1 becomes 2, the last row, while -4
    // becomes -1 and fails the range check below.
    const int64_t at = index < 0 ? int64_t(rows.size()) + index : index;
    if (at < 0 || at >= int64_t(rows.size()))
        return "expected answer " + std::to_string(index) + " in the record, found " +
               std::to_string(rows.size()) + " answers";
    const progress::AnswerRow& a = rows[size_t(at)];
    const std::string found = a.game + " " + std::to_string(a.level) + ": " + a.question + " -> " + a.answer +
                              (a.right ? " (right)" : " (wrong)");
    if (found == want) return std::nullopt;
    return "expected answer " + std::to_string(index) + " \"" + want + "\", found \"" + found + "\"";
}

Problem expectProgressPlays(Player& p, int64_t count) {
    const size_t n = store(p).plays().size();
    if (int64_t(n) == count) return std::nullopt;
    return "expected " + std::to_string(count) + " games played in the record, found " + std::to_string(n);
}

Problem addSampleMonth(Player& p) {
    auto& record = p.engine().system<progress::PlayRecord>();
    if (!record.sample) return std::string("this app has no made-up month of play");
    record.sample(record.store(), record.store().currentChild(), record.clock());
    return std::nullopt;
}

void typeText(Player& p, const std::string& text) {
    // This only queues the text; the frame run next lets the app take it before the following step
    // looks.
    p.engine().inputQueue().text(text);
    p.frames(1);
}

}  // namespace eng
