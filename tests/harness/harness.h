#pragma once
// A GoogleTest-friendly app to play: the headless app with the real catalogue (or a test's own), driven by
// the same node queries and the same input path as scenario files. A step that cannot be carried out (a node
// not found, a place outside the view) is reported as a test failure and the call returns false or null.
//
//     eng::test::TestApp app;
//     app.load("HomeScreen");
//     app.tap("button:Menu.Play");
//     EXPECT_EQ(app.scene(), "TopicsScreen");

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/input_state.h"
#include "platform/core/value.h"
#include "platform/scenario/player.h"

namespace eng::test {

class TestApp {
public:
    // The app's real scenes.
    TestApp();
    explicit TestApp(SceneCatalogue catalogue, AppOptions options = {});

    Engine& engine() { return player_.engine(); }
    Player& player() { return player_; }

    // Loads the scene and runs its first frame.
    bool load(const std::string& scene);
    // The first scene of the build list, and its first frame.
    bool start();
    std::string scene() { return engine().scenes().currentName(); }

    bool tap(std::string_view node);
    bool press(std::string_view node);
    void release();
    bool move(std::string_view node);
    bool drag(std::string_view from, std::string_view to);
    // At a screen point instead of a node (tapAt takes points outside the view too; the others fail there).
    void tapAt(Vec2 screen);
    bool pressAt(Vec2 screen);
    bool moveAt(Vec2 screen);
    bool dragTo(std::string_view from, Vec2 screen);
    void key(Key key);
    void wait(double seconds);
    void frames(long n);

    // The node a query names, or null (without a test failure: absence is often what a test checks).
    Node* node(std::string_view query);
    bool active(std::string_view query) { return node(query) != nullptr; }
    // The label text of the node (or its first labelled descendant); a failure and "" when there is none.
    std::string text(std::string_view query);
    // "Class.field" or "Class[k].field": a plain field of a live behaviour; a failure and none otherwise.
    Value fieldValue(std::string_view field);

    Preferences& prefs() { return engine().prefs(); }
    Log& log() { return engine().log(); }
    // Diagnostic lines since the previous call (or the start).
    std::vector<std::string> newLogLines() { return player_.takeLogLines(); }
    // Clips started since the previous call (or the start), in order.
    std::vector<std::string> soundsStarted() { return player_.takeSoundsStarted(); }
    bool playing(const std::string& clip) { return clipPlaying(engine(), clip); }
    bool urlOpened() { return player_.urlOpened(); }
    bool quitRequested() { return player_.app().quitRequested(); }

private:
    bool ok(const Problem& problem);
    std::optional<NodeQuery> query(std::string_view text);
    Player player_;
};

}  // namespace eng::test
