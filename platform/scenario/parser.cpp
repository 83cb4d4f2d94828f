/*
 * Turns the text of a scenario file into a list of commands, or into one message saying where it
 * went wrong. readScript loads the file under a size cap and hands the text to parseScript, which
 * cuts it into lines, has splitWords break each line into words and has parseCommandWords make a
 * command of them. The first bad line ends the work, so a result holds either a whole script or an
 * error, not the commands read so far.
 */
#include "platform/scenario/parser.h"

#include "platform/scenario/commands.h"
#include "platform/services/file_read.h"

namespace eng {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

using Words = std::vector<std::string>;

// Far above any real scenario file; a larger one is a mistake (a log or a binary named by accident).
constexpr std::size_t kMaxScenarioBytes = 4u << 20;

}  // namespace

// The vector is cleared first, so one can be reused for line after line; after a false return it
// may still hold the words before the fault. For example, tap "a b"#x gives two words, tap and a
// b.
bool splitWords(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (isBlank(c)) {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    // The length is tested first, so a backslash that ends the line is reported
                    // instead of reading past the end.
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\' && line[i] != 'n')) {
                        error = "inside quotes a backslash must be followed by \", \\ or n";
                        return false;
                    }
                    d = line[i++];
                    if (d == 'n') d = '\n';
                }
                word += d;
            }
            if (!closed) {
                error = "a quoted word is not closed";
                return false;
            }
            // Without this check "a"b would quietly become two words. A # is let through because
            // it starts a comment.
            if (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
                error = "a quoted word must be followed by a blank";
                return false;
            }
            // An empty pair of quotes still adds a word, which is how an empty argument is
            // written.
            words.push_back(std::move(word));
        } else {
            size_t start = i;
            while (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
                if (line[i] == '"') {
                    error = "a quote may only begin a word";
                    return false;
                }
                ++i;
            }
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return true;
}

ParsedScript parseScript(std::string_view text, const std::string& file) {
    ParsedScript result;
    ScenarioScript script;
    script.file = file;
    // Some editors start a UTF-8 file with a byte-order mark; it is not part of the first command.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    int number = 0;
    size_t pos = 0;
    Words words;
    // With <= the empty piece after a final newline, or an empty text, still goes round once as a
    // blank line. pos then becomes size + 1, which ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Counted before blank and comment lines are skipped, so reported numbers match those in
        // an editor.
        ++number;
        pos = end + 1;
        std::string error;
        if (!splitWords(line, words, error)) {
            result.error = file + ":" + std::to_string(number) + ": " + error;
            return result;
        }
        if (words.empty()) continue;
        try {
            Command c = parseCommandWords(words);
            // parseCommandWords sees the words alone, so the line number has to be filled in here
            // for the runner's messages.
            c.line = number;
            script.commands.push_back(std::move(c));
        } catch (const ScenarioSyntaxError& bad) {
            result.error = file + ":" + std::to_string(number) + ": " + bad.reason;
            return result;
        }
        if (end == text.size()) break;
    }
    // A file with nothing to do passes nothing: most likely the wrong file, or one cut short.
    if (script.commands.empty()) {
        result.error = file + ": has no commands";
        return result;
    }
    result.script = std::move(script);
    return result;
}

ParsedScript readScript(const std::filesystem::path& file) {
    std::string text;
    FileRead read = readSmallFile(file, kMaxScenarioBytes, text);
    if (!read.ok()) return {std::nullopt, file.string() + ": cannot be read (" + read.reason + ")"};
    return parseScript(text, file.string());
}

}  // namespace eng
