/*
 * Decides which addresses the app may open and keeps a record of those it accepts. openUrl checks
 * the form first, then records the address and passes it to the opener if one is set; a refused
 * address goes to the log alone, with its control characters escaped.
 */
#include "platform/services/device.h"

#include <algorithm>
#include <cstdio>

#include "platform/services/log.h"

namespace eng {

namespace {

// Only the letters of text are lowered, so prefix must be given in lower case. The size test comes
// first because std::equal reads as many characters of text as prefix has.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

bool isWebAddress(std::string_view url) {
    std::size_t schemeEnd = startsWithNoCase(url, "http://") ? 7 : startsWithNoCase(url, "https://") ? 8 : 0;
    if (schemeEnd == 0 || url.size() == schemeEnd) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast.
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

// Keeps a hostile address from splitting or garbling the log line that reports it.
std::string printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool Device::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        log_.line("device: refused to open \"" + printable(url) + "\"");
        return false;
    }
    // Recorded before the opener runs, so an address stays in the list even if opening it fails.
    openedUrls_.emplace_back(url);
    if (opener_ && !opener_(openedUrls_.back())) {
        log_.line("device: could not open \"" + openedUrls_.back() + "\"");
        return false;
    }
    return true;
}

}  // namespace eng
