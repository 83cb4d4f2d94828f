#pragma once
// Times of the record written as text, by the device's clock or in UTC.

#include <cstdint>
#include <string>

namespace eng::progress {

enum class Clock { Local, Utc };

// `secondsSince1970` written by strftime's `format` (at most 63 characters come out).
std::string timeText(int64_t secondsSince1970, const char* format, Clock clock);

}  // namespace eng::progress
