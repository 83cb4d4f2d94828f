#include "platform/scenario/runner.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

#include "platform/core/random.h"
#include "platform/runtime/decimal.h"
#include "platform/scenario/parser.h"
#include "platform/scenario/player.h"
#include "platform/scenario/ui_lookup.h"

namespace eng {

namespace {

std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string yesNo(bool b) { return b ? "yes" : "no"; }

std::string listed(const std::vector<std::string>& items, const char* none) {
    if (items.empty()) return none;
    constexpr size_t kShown = 6;
    std::string out;
    for (size_t i = 0; i < items.size() && i < kShown; ++i) out += (i ? ", " : "") + inQuotes(items[i]);
    if (items.size() > kShown) out += " and " + std::to_string(items.size() - kShown) + " more";
    return out;
}

Problem notFound(const NodeQuery& q, const NodeLookup& l) {
    return "expected a node matching " + q.text + ", found " + l.problem;
}

// Compares a field's value with the word written in the scenario.
Problem compareField(const FieldPath& f, const Value& v, const std::string& want) {
    auto mismatch = [&](const std::string& found) -> Problem {
        return "expected " + f.text + " " + want + ", found " + found;
    };
    if (auto* b = std::get_if<bool>(&v)) {
        if (want != "yes" && want != "no") return mismatch(yesNo(*b) + " (a yes/no field)");
        return (want == "yes") == *b ? Problem() : mismatch(yesNo(*b));
    }
    if (std::holds_alternative<int>(v) || std::holds_alternative<float>(v)) {
        double have = std::holds_alternative<int>(v) ? double(std::get<int>(v)) : double(std::get<float>(v));
        auto expected = parseDecimal(want);
        if (!expected) return mismatch(num(have) + " (a number field)");
        return std::abs(have - *expected) <= 1e-4 ? Problem() : mismatch(num(have));
    }
    if (auto* s = std::get_if<std::string>(&v)) return *s == want ? Problem() : mismatch(inQuotes(*s));
    return mismatch("no value");
}

Problem runCommand(const Command& c, Player& p) {
    Engine& e = p.engine();
    switch (c.op) {
        case Op::Seed:
            e.random().seed(c.seed);
            return {};
        case Op::Rig:
            e.random().rig(c.numbers);
            return {};
        case Op::PrefsSet:
            e.prefs().setInt(c.word, int(c.numbers[0]));
            return {};
        case Op::PrefsDelete:
            e.prefs().remove(c.word);
            return {};
        case Op::PrefsClear:
            e.prefs().clear();
            return {};
        case Op::Load:
            return p.load(c.word);
        case Op::Start:
            return p.start();
        case Op::Tap:
            return p.tap(c.nodes[0]);
        case Op::Press:
            return p.press(c.nodes[0]);
        case Op::Release:
            p.release();
            return {};
        case Op::Move:
            return p.move(c.nodes[0]);
        case Op::Drag:
            return p.drag(c.nodes[0], c.nodes[1]);
        case Op::KeyPress:
            p.key(c.key);
            return {};
        case Op::Wait:
            p.wait(c.numbers[0]);
            return {};
        case Op::Frames:
            p.frames(long(c.numbers[0]));
            return {};

        case Op::ExpectScene: {
            const std::string& now = e.scenes().currentName();
            if (now == c.word) return {};
            return "expected scene " + c.word + ", found " + (now.empty() ? std::string("no scene") : now);
        }
        case Op::ExpectText: {
            std::string text;
            if (Problem problem = p.text(c.nodes[0], text)) return problem;
            if (text == c.word) return {};
            return "expected text " + inQuotes(c.word) + " on " + c.nodes[0].text + ", found " +
                   inQuotes(text);
        }
        case Op::ExpectActive: {
            bool active = bool(p.node(c.nodes[0]));
            if (active == c.yes) return {};
            return "expected " + c.nodes[0].text + " active " + yesNo(c.yes) + ", found " + yesNo(active);
        }
        case Op::ExpectCountTag:
        case Op::ExpectCountName: {
            NodeQuery q;
            q.kind = c.op == Op::ExpectCountTag ? NodeQuery::Kind::Tag : NodeQuery::Kind::Name;
            q.tag = c.word;
            q.steps = {c.word};
            size_t n = findAllNodes(e, q).size();
            if (double(n) == c.numbers[0]) return {};
            return "expected " + num(c.numbers[0]) + " active nodes " +
                   (c.op == Op::ExpectCountTag ? "tagged " : "named ") + c.word + ", found " +
                   std::to_string(n);
        }
        case Op::ExpectPrefs: {
            if (!e.prefs().has(c.word))
                return "expected prefs " + c.word + " " + num(c.numbers[0]) + ", found absent";
            int v = e.prefs().getInt(c.word);
            if (double(v) == c.numbers[0]) return {};
            return "expected prefs " + c.word + " " + num(c.numbers[0]) + ", found " + std::to_string(v);
        }
        case Op::ExpectPrefsAbsent:
            if (!e.prefs().has(c.word)) return {};
            return "expected prefs " + c.word + " absent, found " + std::to_string(e.prefs().getInt(c.word));
        case Op::ExpectTimescale: {
            double s = e.time().scale();
            if (std::abs(s - c.numbers[0]) <= 1e-4) return {};
            return "expected timescale " + num(c.numbers[0]) + ", found " + num(s);
        }
        case Op::ExpectScale: {
            NodeLookup l = p.node(c.nodes[0]);
            if (!l) return notFound(c.nodes[0], l);
            double s = l.node->localScale().x;
            if (std::abs(s - c.numbers[0]) <= 0.01) return {};
            return "expected scale " + num(c.numbers[0]) + " on " + c.nodes[0].text + ", found " + num(s);
        }
        case Op::ExpectPosition: {
            NodeLookup l = p.node(c.nodes[0]);
            if (!l) return notFound(c.nodes[0], l);
            Vec3 at = l.node->position();
            double dx = at.x - c.numbers[0], dy = at.y - c.numbers[1];
            if (std::sqrt(dx * dx + dy * dy) <= c.numbers[2] + 1e-9) return {};
            return "expected " + c.nodes[0].text + " at (" + num(c.numbers[0]) + ", " + num(c.numbers[1]) +
                   ") within " + num(c.numbers[2]) + ", found (" + num(at.x) + ", " + num(at.y) + ")";
        }
        case Op::ExpectNear: {
            NodeLookup a = p.node(c.nodes[0]);
            if (!a) return notFound(c.nodes[0], a);
            NodeLookup b = p.node(c.nodes[1]);
            if (!b) return notFound(c.nodes[1], b);
            double d = distance(a.node->position(), b.node->position());
            if (d <= c.numbers[0] + 1e-9) return {};
            return "expected " + c.nodes[0].text + " within " + num(c.numbers[0]) + " of " + c.nodes[1].text +
                   ", found them " + num(d) + " apart";
        }
        case Op::ExpectFill: {
            NodeLookup l = p.node(c.nodes[0]);
            if (!l) return notFound(c.nodes[0], l);
            std::string why;
            auto fill = fillFraction(*l.node, why);
            if (!fill) return "expected an image on " + c.nodes[0].text + ", found " + why;
            if (std::abs(*fill - c.numbers[0]) <= 0.01) return {};
            return "expected fill " + num(c.numbers[0]) + " on " + c.nodes[0].text + ", found " + num(*fill);
        }
        case Op::ExpectLog: {
            std::vector<std::string> lines = p.takeLogLines();
            if (std::find(lines.begin(), lines.end(), c.word) != lines.end()) return {};
            return "expected log line " + inQuotes(c.word) + ", found " + listed(lines, "no new lines");
        }
        case Op::ExpectSound:
        case Op::ExpectSilent:
        case Op::ExpectPlaying: {
            std::string why;
            if (!soundAvailable(why)) return "expected to check sound " + c.clip->text + ", found " + why;
            auto name = clipName(e, *c.clip, why);
            if (!name) return "expected a clip " + c.clip->text + ", found " + why;
            if (c.op == Op::ExpectPlaying) {
                bool playing = clipPlaying(e, *name);
                if (playing == c.yes) return {};
                return "expected " + *name + " playing " + yesNo(c.yes) + ", found " + yesNo(playing);
            }
            std::vector<std::string> started = p.takeSoundsStarted();
            bool began = std::find(started.begin(), started.end(), *name) != started.end();
            if (c.op == Op::ExpectSound)
                return began ? Problem()
                             : "expected sound " + *name + ", found " + listed(started, "no sound started");
            return !began ? Problem() : "expected " + *name + " silent, found it started";
        }
        case Op::ExpectField: {
            Value v;
            if (Problem problem = p.fieldValue(*c.field, v)) return problem;
            return compareField(*c.field, v, c.word);
        }
        case Op::ExpectQuit:
            if (p.app().quitRequested()) return {};
            return std::string("expected the app to ask to quit, found it did not");
        case Op::ExpectUrl: {
            if (p.urlOpened()) return {};
            const auto& urls = e.device().openedUrls();
            return "expected the website " + e.settings().website + " opened, found " +
                   listed(urls, "no address opened");
        }
    }
    return {};
}

}  // namespace

FileResult runScript(const ScenarioScript& script, Player& player, std::ostream& err) {
    for (const Command& c : script.commands) {
        const std::string where = script.file + ":" + std::to_string(c.line) + ": ";
        try {
            if (Problem problem = runCommand(c, player)) {
                err << where << *problem << std::endl;
                return FileResult::Failed;
            }
        } catch (const RigError& rig) {
            err << where << rig.what() << std::endl;
            return FileResult::Failed;
        } catch (const std::exception& error) {
            err << where << "the app hit an error: " << error.what() << std::endl;
            return FileResult::Failed;
        }
    }
    return FileResult::Passed;
}

FileResult runScenarioFile(const std::filesystem::path& file, const SceneCatalogue& catalogue,
                           const AppOptions& options, std::ostream& err, const PlayerSetup& setup) {
    ParsedScript parsed = readScript(file);
    if (!parsed.script) {
        err << parsed.error << std::endl;
        return FileResult::Unreadable;
    }
    Player player(catalogue, Player::scriptedOptions(options));
    if (setup) setup(player);
    return runScript(*parsed.script, player, err);
}

int runScenarioFiles(const std::vector<std::filesystem::path>& files, const SceneCatalogue& catalogue,
                     const AppOptions& options, std::ostream& out, std::ostream& err, const PlayerSetup& setup) {
    int passed = 0, failed = 0;
    int status = 0;
    for (const auto& file : files) {
        FileResult r = runScenarioFile(file, catalogue, options, err, setup);
        if (r == FileResult::Passed) {
            ++passed;
        } else {
            ++failed;
            status = std::max(status, int(r));
        }
    }
    out << passed << " passed, " << failed << " failed" << std::endl;
    return status;
}

}  // namespace eng
