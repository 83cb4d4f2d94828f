/*
 * Splits a moment into calendar fields, local or UTC, and formats them; a result too long for the
 * buffer comes out empty, as strftime returns 0.
 */
#include "platform/progress/time_text.h"

#include <ctime>

namespace eng::progress {

std::string timeText(int64_t secondsSince1970, const char* format, Clock clock) {
    const std::time_t t = std::time_t(secondsSince1970);
    std::tm tm{};
    if (clock == Clock::Utc)
        gmtime_r(&t, &tm);
    else
        localtime_r(&t, &tm);
    char buffer[64];
    const size_t n = std::strftime(buffer, sizeof buffer, format, &tm);
    return std::string(buffer, n);
}

}  // namespace eng::progress
