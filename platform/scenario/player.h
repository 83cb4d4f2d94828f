#pragma once
// Plays the headless app as a child would and reads back what a child would see, hear and leave behind. The
// scenario runner is a thin layer over it, and so is the C++ test harness, so both take the same input path
// (the engine's input queue) and find nodes the same way.

#include <optional>
#include <string>
#include <vector>

#include "platform/core/value.h"
#include "platform/runtime/app.h"
#include "platform/runtime/frame_driver.h"
#include "platform/scenario/audio_lookup.h"
#include "platform/scenario/node_query.h"

namespace eng {

// Empty when a step went as asked; otherwise "expected ..., found ...".
using Problem = std::optional<std::string>;

class Player {
public:
    static constexpr int kMoveFrames = 10;

    // Options for a scripted run: headless, with an empty temporary preferences store.
    static AppOptions scriptedOptions(AppOptions base = {});

    Player(SceneCatalogue catalogue, AppOptions options);

    App& app() { return app_; }
    Engine& engine() { return app_.engine(); }
    FrameDriver& driver() { return driver_; }

    // Loads a scene as the app would, then runs its first frame.
    Problem load(const std::string& scene);
    // Starts as a child would: the first scene of the build list (or --scene), then its first frame.
    Problem start();

    // Pointer input at a node's place on screen. tap: press in one frame, release in the next. move and drag
    // take kMoveFrames frames for the way.
    Problem tap(const NodeQuery& node);
    Problem press(const NodeQuery& node);
    void release();
    Problem move(const NodeQuery& node);
    Problem drag(const NodeQuery& from, const NodeQuery& to);
    // The same at a point of the view (pixels, origin bottom left); a point outside the view is a problem.
    Problem tapAt(Vec2 point);
    Problem pressAt(Vec2 point);
    Problem moveAt(Vec2 point);
    Problem dragTo(const NodeQuery& from, Vec2 to);
    Problem inView(Vec2 point);
    void moveTo(Vec2 place);
    // Presses and releases the key in one frame; when that chooses something with the highlight, runs on
    // until the tap or drag it sends has reached the scene.
    void key(Key key);
    // The highlight is on the node (a problem says where it is instead).
    Problem focusIs(const NodeQuery& node);
    // Presses the key, a frame apart, until the highlight is on the node: at most kMostPresses times.
    Problem keyUntilFocus(Key key, const NodeQuery& node);
    // Runs frames until the highlight is on the node, for at most `seconds`.
    Problem waitUntilFocus(const NodeQuery& node, double seconds);
    static constexpr int kMostPresses = 100;
    // Frames covering `seconds` of real time.
    void wait(double seconds);
    // Runs frames, one at a time, until the node is found at a place a tap could reach, at most `seconds`;
    // fails with what was found instead when it never is.
    Problem waitFor(const NodeQuery& query, double seconds);
    void frames(long n);

    NodeLookup node(const NodeQuery& query) { return findNode(engine(), query); }
    // Where a node is on screen; a problem when it is not found, cannot be shown or lies outside the view.
    Problem place(const NodeQuery& query, Vec2& out);

    // The label text on the node or its first labelled descendant.
    Problem text(const NodeQuery& query, std::string& out);
    // A field of a component: of the first (k-th) live component of the class, or of the class itself when
    // the field is class-wide; with `on`, of the component of that class on that node. Engine-wide readings
    // (Audio.masterVolume) need no component.
    Problem fieldValue(const FieldPath& field, Value& out, const NodeQuery* on = nullptr);

    // Diagnostic lines written since the previous call (or the start).
    std::vector<std::string> takeLogLines();
    // Clips started since the previous call (or the start).
    std::vector<std::string> takeSoundsStarted();

    // Whether the maker's website (the setting) was opened.
    bool urlOpened();

private:
    App app_;
    FrameDriver driver_;
    size_t logMark_ = 0;
    SoundMark soundMark_ = 0;
};

}  // namespace eng
