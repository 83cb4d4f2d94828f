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

}  // namespace eng
