#include "platform/services/log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

void Log::line(std::string_view text) {
    if (echo_) {
        // One write per line so lines from several threads or processes do not interleave mid-line.
        std::string out(text);
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stderr);
        std::fflush(stderr);
    }
    lines_.emplace_back(text);
}

bool Log::contains(std::string_view exact) const {
    return std::find(lines_.begin(), lines_.end(), exact) != lines_.end();
}

std::string shownWord(std::string_view word, size_t max) {
    bool cut = word.size() > max;
    if (cut) {
        size_t end = max;
        // Back off the continuation bytes of a UTF-8 character that the cut would split.
        while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
        word = word.substr(0, end);
    }
    std::string out;
    for (char c : word) {
        auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace eng
