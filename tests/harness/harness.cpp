/*
 * Plays steps through the scripted player and turns whatever goes wrong into a test failure. A
 * step that names a node first has its text parsed by query, then goes to the player, whose answer
 * passes through ok. Failures are reported but do not stop the test, so a caller that cannot go on
 * must assert the returned value.
 */
#include "tests/harness/harness.h"

#include <gtest/gtest.h>

#include "app/catalogue.h"

namespace eng::test {

namespace {

SceneCatalogue realCatalogue() {
    SceneCatalogue c;
    buildCatalogue(c);
    return c;
}

AppOptions quiet(AppOptions o) {
    // Switched off whatever the caller asked for, whereas a settings file chosen by a test is
    // kept.
    o.echoLog = false;
    // Not the developer's own settings file: tests see the built-in website address.
    if (o.settingsFile.empty()) o.settingsFile = "/nonexistent/mathgames-test-settings.ini";
    return Player::scriptedOptions(std::move(o));
}

}  // namespace

TestApp::TestApp() : TestApp(realCatalogue()) {}

TestApp::TestApp(SceneCatalogue catalogue, AppOptions options)
    : player_(std::move(catalogue), quiet(std::move(options))) {}

// An empty Problem means the step worked.
bool TestApp::ok(const Problem& problem) {
    if (!problem) return true;
    ADD_FAILURE() << *problem;
    return false;
}

std::optional<NodeQuery> TestApp::query(std::string_view text) {
    std::string error;
    auto q = parseNodeQuery(text, error);
    // Reported here, so callers only have to stop when they get nothing back.
    if (!q) ADD_FAILURE() << error;
    return q;
}

bool TestApp::load(const std::string& scene) { return ok(player_.load(scene)); }
bool TestApp::start() { return ok(player_.start()); }

bool TestApp::tap(std::string_view node) {
    auto q = query(node);
    // The order matters: a query that did not parse is empty and must not be dereferenced.
    return q && ok(player_.tap(*q));
}

bool TestApp::press(std::string_view node) {
    auto q = query(node);
    return q && ok(player_.press(*q));
}

void TestApp::release() { player_.release(); }

bool TestApp::move(std::string_view node) {
    auto q = query(node);
    return q && ok(player_.move(*q));
}

bool TestApp::drag(std::string_view from, std::string_view to) {
    auto a = query(from);
    // Both texts are parsed before either is checked, so two bad ones give two failures.
    auto b = query(to);
    return a && b && ok(player_.drag(*a, *b));
}

bool TestApp::pressAt(Vec2 screen) { return ok(player_.pressAt(screen)); }

bool TestApp::moveAt(Vec2 screen) { return ok(player_.moveAt(screen)); }

bool TestApp::dragTo(std::string_view from, Vec2 screen) {
    auto a = query(from);
    return a && ok(player_.dragTo(*a, screen));
}

// Goes straight to the frame driver, which takes points outside the view. The frame in between
// puts press and release into separate frames.
void TestApp::tapAt(Vec2 screen) {
    FrameDriver& f = player_.driver();
    f.pointerDown(screen);
    f.frame();
    f.pointerUp(screen);
    f.frame();
}

void TestApp::key(Key k) { player_.key(k); }
void TestApp::wait(double seconds) { player_.wait(seconds); }
void TestApp::frames(long n) { player_.frames(n); }

Node* TestApp::node(std::string_view text) {
    auto q = query(text);
    // Text that does not parse is a failure, but a node that is not there is only null.
    return q ? player_.node(*q).node : nullptr;
}

std::string TestApp::text(std::string_view node) {
    auto q = query(node);
    std::string out;
    if (q) ok(player_.text(*q, out));
    return out;
}

Value TestApp::fieldValue(std::string_view field) {
    std::string error;
    auto path = parseFieldPath(field, false, error);
    if (!path) {
        ADD_FAILURE() << error;
        return {};
    }
    Value v;
    ok(player_.fieldValue(*path, v));
    return v;
}

}  // namespace eng::test
