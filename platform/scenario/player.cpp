/*
 * Plays scenario and monkey steps on an app it owns, turning each step into input and frames.
 * Steps that name a node look it up, turn it into a point in the view, move the pointer through
 * the frame driver and run frames so that the app reacts. Steps that can fail return a problem
 * worded "expected ..., found ...", and nullopt means success. Pointer state lives in the driver
 * between calls, so a press must come before the moves and the release that finish it. Log lines
 * and sounds are read past marks kept here, so each take returns what is new since the last.
 */
#include "platform/scenario/player.h"

#include <algorithm>
#include <sstream>

#include "platform/input/focus.h"
#include "platform/runtime/decimal.h"
#include "platform/scenario/component_fields.h"
#include "platform/scenario/ui_lookup.h"

namespace eng {

namespace {

std::string describe(Vec2 p) { return "(" + formatDecimal(p.x) + ", " + formatDecimal(p.y) + ")"; }

}  // namespace

// Forces these two settings over whatever the caller chose and passes the other options through
// unchanged.
AppOptions Player::scriptedOptions(AppOptions base) {
    base.headless = true;
    base.temporaryPrefs = true;
    return base;
}

Player::Player(SceneCatalogue catalogue, AppOptions options)
    : app_(std::move(catalogue), std::move(options)), driver_(app_) {
    // Marking here makes the first takeSoundsStarted() count from construction, so sounds begun
    // while the first scene starts are included.
    soundMark_ = soundMark(engine());
}

Problem Player::load(const std::string& scene) {
    if (!engine().loadNow(scene))
        return "expected scene " + scene + " in the build list, found no such scene";
    driver_.frame();
    return std::nullopt;
}

Problem Player::start() {
    if (!app_.start()) {
        // An empty build list is told apart from a scene name that is not in it, since both make
        // the start fail.
        const auto& list = app_.catalogue().buildList();
        std::string wanted =
            app_.options().scene ? *app_.options().scene : "the first scene of the build list";
        return "expected to start " + wanted + ", found " +
               (list.empty() ? std::string("an empty build list") : std::string("no such scene"));
    }
    driver_.frame();
    return std::nullopt;
}

// Checks in order that the node exists, that it has a place on screen and that the place is in
// view. `out` is written only on success, and holds the place at this moment: a node that moves
// later is not followed.
Problem Player::place(const NodeQuery& query, Vec2& out) {
    NodeLookup found = node(query);
    if (!found) return "expected a node matching " + query.text + ", found " + found.problem;
    std::string why;
    auto p = screenPlace(engine(), *found.node, why);
    if (!p) return "expected " + query.text + " on screen, found " + why;
    if (!driver_.inView(*p))
        return "expected " + query.text + " inside the view, found it at " + describe(*p);
    out = *p;
    return std::nullopt;
}

// Press in one frame, release where the pointer went down in the next.
Problem Player::tap(const NodeQuery& query) {
    // A failed press returns before the pointer goes down, so there is nothing to release.
    if (Problem problem = press(query)) return problem;
    release();
    return std::nullopt;
}

// Leaves the pointer down, for move steps and a release to follow.
Problem Player::press(const NodeQuery& query) {
    Vec2 p;
    if (Problem problem = place(query, p)) return problem;
    driver_.pointerDown(p);
    driver_.frame();
    return std::nullopt;
}

void Player::release() {
    driver_.pointerUp();
    driver_.frame();
}

void Player::moveTo(Vec2 to) {
    const Vec2 from = driver_.pointer();
    // Counting from 1 makes the first frame already move and the last one arrive, with t = 1. With
    // 4 frames t would be 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= kMoveFrames; ++i) {
        float t = float(i) / float(kMoveFrames);
        driver_.pointerMove(from + (to - from) * t);
        driver_.frame();
    }
}

Problem Player::move(const NodeQuery& query) {
    Vec2 p;
    if (Problem problem = place(query, p)) return problem;
    moveTo(p);
    return std::nullopt;
}

Problem Player::drag(const NodeQuery& from, const NodeQuery& to) {
    Vec2 a, b;
    if (Problem problem = place(from, a)) return problem;
    // Both ends are checked before the pointer goes down, so a failed drag leaves no button held.
    if (Problem problem = place(to, b)) return problem;
    driver_.pointerDown(a);
    driver_.frame();
    moveTo(b);
    release();
    return std::nullopt;
}

Problem Player::inView(Vec2 point) {
    if (driver_.inView(point)) return std::nullopt;
    Vec2 size = driver_.viewSize();
    return "expected a point inside the view (0..." + formatDecimal(size.x) + ", 0..." +
           formatDecimal(size.y) + "), found " + describe(point);
}

Problem Player::tapAt(Vec2 point) {
    if (Problem problem = pressAt(point)) return problem;
    release();
    return std::nullopt;
}

Problem Player::pressAt(Vec2 point) {
    if (Problem problem = inView(point)) return problem;
    driver_.pointerDown(point);
    driver_.frame();
    return std::nullopt;
}

Problem Player::moveAt(Vec2 point) {
    if (Problem problem = inView(point)) return problem;
    moveTo(point);
    return std::nullopt;
}

Problem Player::dragTo(const NodeQuery& from, Vec2 to) {
    Vec2 a;
    if (Problem problem = place(from, a)) return problem;
    // Checked before the pointer goes down, for the same reason as in drag().
    if (Problem problem = inView(to)) return problem;
    driver_.pointerDown(a);
    driver_.frame();
    moveTo(to);
    release();
    return std::nullopt;
}

// A key can set off a gesture that lasts several frames, so this returns once the focus is no
// longer busy, or after the bound even if it still is.
void Player::key(Key k) {
    driver_.key(k);
    driver_.frame();
    // A tap takes two frames more, a drag twenty: a bound keeps a stuck gesture from running forever.
    for (int i = 0; i < 120 && focus(engine()).busy(); ++i) driver_.frame();
}

namespace {

std::string focusName(Engine& engine) {
    Node* n = focus(engine).focused();
    return n ? "'" + n->name() + "'" : std::string("no highlight");
}

}  // namespace

// Judges the highlight as it is now and runs no frame.
Problem Player::focusIs(const NodeQuery& query) {
    NodeLookup found = node(query);
    if (!found) return "expected a node matching " + query.text + ", found " + found.problem;
    if (focus(engine()).focused() == found.node) return std::nullopt;
    return "expected the highlight on " + query.text + ", found " + focusName(engine());
}

Problem Player::keyUntilFocus(Key k, const NodeQuery& query) {
    // One more check than presses: with a limit of 3, checks come before each of the 3 presses and
    // once after the last. A highlight already in place costs no press. The node is looked up
    // again each time, as a press may create or replace it, so a missing node is not yet a
    // failure.
    for (int i = 0; i <= kMostPresses; ++i) {
        NodeLookup found = node(query);
        if (found && focus(engine()).focused() == found.node) return std::nullopt;
        if (i == kMostPresses) break;
        key(k);
        driver_.frame();
    }
    return "expected the highlight on " + query.text + " within " + std::to_string(kMostPresses) +
           " presses, found " + focusName(engine());
}

Problem Player::waitUntilFocus(const NodeQuery& query, double seconds) {
    const long most = driver_.framesFor(seconds);
    // Checks before the first frame and after the last: 30 frames give 31 checks.
    for (long i = 0; i <= most; ++i) {
        NodeLookup found = node(query);
        if (found && focus(engine()).focused() == found.node) return std::nullopt;
        if (i < most) driver_.frame();
    }
    return "expected the highlight on " + query.text + " within " + formatDecimal(seconds) + " s, found " +
           focusName(engine());
}

void Player::wait(double seconds) { driver_.frames(driver_.framesFor(seconds)); }

void Player::frames(long n) { driver_.frames(n); }

Problem Player::waitFor(const NodeQuery& query, double seconds) {
    Vec2 at;
    // Tried before any frame, so a node already in view costs no time. On a timeout the message
    // carries the problem of the last try, not the first.
    Problem problem = place(query, at);
    for (long n = driver_.framesFor(seconds); problem && n > 0; --n) {
        driver_.frame();
        problem = place(query, at);
    }
    if (problem) return "waited " + formatDecimal(seconds) + " s: " + *problem;
    return std::nullopt;
}

Problem Player::text(const NodeQuery& query, std::string& out) {
    NodeLookup found = node(query);
    if (!found) return "expected a node matching " + query.text + ", found " + found.problem;
    std::string why;
    auto t = labelText(*found.node, why);
    if (!t) return "expected a label on " + query.text + ", found " + why;
    out = *t;
    return std::nullopt;
}

Problem Player::fieldValue(const FieldPath& f, Value& out, const NodeQuery* on) {
    // Engine-wide readings come first, so they win over a component class of the same name, but
    // not when the step names a node.
    if (!on && engineField(engine(), f.className, f.field, out)) return std::nullopt;
    Node* node = nullptr;
    if (on) {
        NodeLookup found = this->node(*on);
        if (!found) return "expected a node matching " + on->text + ", found " + found.problem;
        node = found.node;
    }
    Component* c = findComponent(engine(), node, f.className, f.classIndex);
    if (!c) {
        if (on)
            return "expected a " + classLabel(f.className, f.classIndex) + " on " + on->text + ", found none";
        // No instance alive: a class-wide field is still there to read.
        if (const ClassInfo* info = findClass(f.className)) {
            // Only a field with a class-wide reader can be read without an instance; any other
            // falls through to the problem below.
            const FieldInfo* field = info->field(f.field);
            if (field && field->readWide) {
                out = field->readWide();
                return std::nullopt;
            }
        }
        return "expected a live " + classLabel(f.className, f.classIndex) + ", found none";
    }
    return readField(*c, f, out);
}

std::vector<std::string> Player::takeLogLines() {
    const auto& lines = engine().log().lines();
    // Keeps the start within the log should it hold fewer lines than the mark. With the mark at 3
    // and 5 lines, the last 2 are returned and the mark becomes 5.
    size_t from = std::min(logMark_, lines.size());
    std::vector<std::string> out(lines.begin() + long(from), lines.end());
    logMark_ = lines.size();
    return out;
}

std::vector<std::string> Player::takeSoundsStarted() {
    std::vector<std::string> out = soundsStartedSince(engine(), soundMark_);
    // Moved only after the sounds are collected; the other way round the list would miss them.
    soundMark_ = soundMark(engine());
    return out;
}

// Searches every opened address the device lists, with no mark, so an earlier opening still
// counts.
bool Player::urlOpened() {
    const auto& urls = engine().device().openedUrls();
    return std::find(urls.begin(), urls.end(), engine().settings().website) != urls.end();
}

}  // namespace eng
