#pragma once
// The record as a spreadsheet reads it: one row per answer, a header, UTF-8, fields quoted as RFC 4180
// says (CRLF line ends, a field with a comma, quote or line break in double quotes, quotes doubled).
// A text that begins like a formula (=, +, -, @, a tab or a carriage return) gets a leading apostrophe,
// so a spreadsheet shows it as text and never runs it.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/progress/record_rows.h"
#include "platform/progress/record_store.h"

namespace eng::progress {

std::string csvOf(const std::vector<AnswerRow>& answers, const std::vector<ChildRow>& children);
// One field as written, quoted when it must be.
std::string csvField(std::string_view text);
// Writes the text to `file` whole or not at all (a temporary file beside it, renamed over it). On failure,
// false with the reason.
bool writeFileWhole(const std::filesystem::path& file, const std::string& text, std::string& why);
// The whole record, every child's, as csvOf writes it, into `file`.
bool exportRecord(RecordStore& store, const std::filesystem::path& file, std::string& why);
// "2027-01-04T19:45:53Z"
std::string utcStamp(int64_t secondsSince1970);

}  // namespace eng::progress
