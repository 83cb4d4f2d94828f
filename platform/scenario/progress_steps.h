#pragma once
// Scenario steps that read and fill the record of play.

#include "platform/scenario/player.h"

namespace eng {

Problem expectProgressAnswers(Player& p, int64_t count);
Problem expectProgressAnswer(Player& p, int64_t index, const std::string& want);
Problem expectProgressPlays(Player& p, int64_t count);
// Adds a made-up month of play for the child playing now.
Problem addSampleMonth(Player& p);
// Types text into the field that takes it, in one frame.
void typeText(Player& p, const std::string& text);

}  // namespace eng
