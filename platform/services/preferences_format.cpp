/*
 * Turns a store of integers into text and back: a header line, then a value, a tab and an escaped
 * key per line, each line closed by a newline. The two directions mirror each other, so a rule
 * changed in one must change in the other or stores already on disk stop loading. Reading is all
 * or nothing: the first bad line drops the entries read before it and hands the caller a reason.
 */
#include "platform/services/preferences_format.h"

#include <charconv>
#include <cstdint>

namespace eng::prefs_format {

namespace {

// Tabs and newlines separate fields and lines, so they cannot stand raw in a key. The backslash is
// doubled so that a key holding a backslash and a t comes back as those two characters, not as a
// tab.
void appendEscaped(std::string& out, std::string_view key) {
    for (char c : key) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

std::optional<std::string> unescape(std::string_view text) {
    std::string key;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Raw tabs and line ends only appear in keys when the file was damaged or hand-edited badly.
        if (c == '\t' || c == '\r') return std::nullopt;
        if (c != '\\') {
            key += c;
            continue;
        }
        // Steps onto the character after the backslash; a key ending in a lone backslash has none
        // and is rejected.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                key += '\\';
                break;
            case 't':
                key += '\t';
                break;
            case 'n':
                key += '\n';
                break;
            case 'r':
                key += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return key;
}

std::string lineFailure(std::size_t number, std::string_view what) {
    return "line " + std::to_string(number) + ": " + std::string(what);
}

}  // namespace

// The map is ordered by key, so equal stores give identical text. A volume of 7 becomes 7, a tab
// and volume on a line of its own.
std::string serialize(const Store& store) {
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : store) {
        out += std::to_string(value);
        out += '\t';
        appendEscaped(out, key);
        out += '\n';
    }
    return out;
}

std::optional<Store> parse(std::string_view text, std::string& failure) {
    Store store;
    std::size_t number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        ++number;
        // Every line ends in a newline, so a missing one means the file was cut short.
        if (end == std::string_view::npos) {
            failure = lineFailure(number, "cut short");
            return std::nullopt;
        }
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);

        if (number == 1) {
            if (line != kHeader) {
                failure = "not a preferences file";
                return std::nullopt;
            }
            continue;
        }
        // The first tab ends the value. A second raw tab lands in the key, where unescape rejects
        // it.
        std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            failure = lineFailure(number, "no tab");
            return std::nullopt;
        }
        std::int32_t value = 0;
        const char* first = line.data();
        const char* last = line.data() + tab;
        auto [stop, error] = std::from_chars(first, last, value);
        if (error == std::errc::result_out_of_range) {
            failure = lineFailure(number, "value out of range");
            return std::nullopt;
        }
        // The number must reach right up to the tab: 7x stops at the x and an empty value has no
        // digits, so both fail. A minus sign is accepted, a plus sign or a leading blank is not.
        if (error != std::errc{} || stop != last) {
            failure = lineFailure(number, "bad value");
            return std::nullopt;
        }
        std::optional<std::string> key = unescape(line.substr(tab + 1));
        if (!key) {
            failure = lineFailure(number, "bad key");
            return std::nullopt;
        }
        // emplace leaves the earlier entry alone and reports false, so a repeated key fails the
        // file instead of one value silently winning.
        if (!store.emplace(std::move(*key), value).second) {
            failure = lineFailure(number, "duplicate key");
            return std::nullopt;
        }
    }
    // Only empty text leaves the count at 0; a header with nothing after it is a valid empty
    // store.
    if (number == 0) {
        failure = "empty file";
        return std::nullopt;
    }
    return store;
}

}  // namespace eng::prefs_format
