#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Diagnostic lines for developers and tests. Every line is kept so tests can check what was reported
// without scraping standard error.
class Log {
public:
    void line(std::string_view text);
    void setEcho(bool echo) { echo_ = echo; }

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    bool contains(std::string_view exact) const;

private:
    std::vector<std::string> lines_;
    bool echo_ = true;
};

// A word from a file or the command line as a message quotes it: control bytes escaped (\n, \t, \xNN) and
// anything past `max` bytes cut off (at a character boundary) and marked with "...", so a stray binary file
// or a runaway line gives one readable message.
std::string shownWord(std::string_view word, size_t max = 40);

}  // namespace eng
