/*
 * Turns the stored answers into CSV text and puts it on disk. exportRecord reads the answers and
 * children from the store, csvOf builds the whole text in memory, and writeFileWhole writes it
 * beside the target before renaming it into place.
 */
#include "platform/progress/csv_export.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/progress/child_name.h"
#include "platform/progress/time_text.h"

namespace eng::progress {

namespace {

std::string number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

}  // namespace

std::string csvField(std::string_view text) {
    std::string value;
    // The apostrophe goes in before the quoting test, so "=1,2" ends up as "'=1,2" inside double
    // quotes, and "-5" as '-5 without them.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        value = "'";
    value += text;
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string utcStamp(int64_t secondsSince1970) {
    return timeText(secondsSince1970, "%Y-%m-%dT%H:%M:%SZ", Clock::Utc);
}

std::string csvOf(const std::vector<AnswerRow>& answers, const std::vector<ChildRow>& children) {
    std::map<int64_t, std::string> names;
    for (const ChildRow& c : children) names[c.id] = shownName(c.name);
    std::string out = "child,game,level,question,answer,right,seconds,time\r\n";
    for (const AnswerRow& a : answers) {
        // An answer whose child is not in the list gets an empty first field, as operator[] adds
        // an empty name; it is not shown as "Guest".
        out += csvField(names[a.child]) + ',' + csvField(a.game) + ',' + std::to_string(a.level) + ',' +
               csvField(a.question) + ',' + csvField(a.answer) + ',' + (a.right ? "yes" : "no") + ',' +
               number(a.seconds) + ',' + utcStamp(a.at) + "\r\n";
    }
    return out;
}

bool exportRecord(RecordStore& store, const std::filesystem::path& file, std::string& why) {
    return writeFileWhole(file, csvOf(store.answers(), store.children()), why);
}

bool writeFileWhole(const std::filesystem::path& file, const std::string& text, std::string& why) {
    std::filesystem::path temp = file;
    // Appended to the full name, so the temporary file shares the target's folder and the rename
    // need not cross file systems.
    temp += ".part";
    {
        // Binary mode keeps the CRLF ends as they are on platforms that translate line breaks.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out first, so that a failed write shows in the test below.
        out.flush();
        if (!out) {
            why = "cannot write " + temp.string();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    // The inner block has closed the stream by now, before the rename.
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message is built before the cleanup, which overwrites ec.
        why = "cannot write " + file.string() + " (" + ec.message() + ")";
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace eng::progress
