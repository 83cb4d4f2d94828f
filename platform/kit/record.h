#pragma once
// The one call every game makes where it judges an answer, so the grown-ups' corner can show what a child
// practised. The game tells and goes on: it never reads the record, and nothing it does depends on it.
//
//     kit::recordAnswer(engine, {.game = "times", .level = 2, .question = "7 × 8",
//                                .answer = "54", .right = false, .score = score});

#include <string>

#include "platform/core/engine.h"
#include "platform/progress/play_record.h"

namespace eng::kit {

inline void recordAnswer(Engine& engine, const progress::Judgement& judgement) {
    engine.system<progress::PlayRecord>().judged(judgement);
}

// What a node shows as text: its label's, or its first labelled descendant's (depth first); "" for none.
// Games name an answer by what the child saw on it.
std::string shownText(const Node& node);

}  // namespace eng::kit
