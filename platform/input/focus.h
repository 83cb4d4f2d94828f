#pragma once
// Keyboard and switch access: a highlight on one of the scene's targets (focus_targets.h) that keys move and
// choose, or that steps by itself for a child who plays with one switch.
//
// Keys: Tab, Right and Down move the highlight to the next target in reading order, Shift+Tab, Left and Up
// to the one before; Enter or Space chooses. Back stays the games' own (Escape is Back). A key that the
// running scene keeps for itself (leaveKeyToGame) neither moves nor chooses there; with one switch, while
// the scene keeps Space or Enter, the switch is the scene's (either key) and the highlight rests on the
// part that reads it.
//
// A target that goes out of reach as it is chosen keeps the highlight, hidden, for kAwayWait: it comes back
// on the target, or goes on to the next one still there.
//
// Modes: Off shows no highlight until a moving key is pressed (and hides it again at a real press of the
// pointer); Keyboard shows it from the start of every scene; OneSwitch also moves it on by itself every
// scanSeconds of real time, and either switch chooses; TwoSwitches moves it with one switch and chooses with
// the other. In every mode but Off, game time runs at timeFactor of its speed (Time::setSlowdown), on top of
// whatever time scale the games set.
//
// Choosing does what a finger would, through the engine's input queue, so every game judges it as its own
// taps and drags: a target that takes presses is tapped at its place (a press, then a release the next
// frame); a piece is picked up (nothing is sent yet) and the highlight moves among the places it can go;
// choosing a place drags the piece there from where it lies (down, 10 frames of movement, a short rest, up);
// choosing the held piece again puts it back.
//
// The highlight is a ring of two colours (ink outside, bright inside) round the target's rectangle, on a
// canvas above every other that survives scene loads; a held piece keeps a ring of its own colour.

#include <deque>
#include <functional>
#include <vector>

#include "platform/core/input_state.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/system.h"
#include "platform/input/focus_targets.h"

namespace eng {

class Component;
class Engine;
class Node;

enum class ScanMode { Off, Keyboard, OneSwitch, TwoSwitches };

struct FocusSettings {
    static constexpr double kFastestScan = 0.5, kSlowestScan = 5;  // seconds a step
    ScanMode mode = ScanMode::Off;
    double scanSeconds = 1.5;  // one switch: how long the highlight rests on each target
    float timeFactor = 1;      // game time while scanning: 1 as fast as ever, 0.5 half as fast
    Key moveSwitch = Key::Space;
    Key chooseSwitch = Key::Enter;

    bool operator==(const FocusSettings&) const = default;
};

struct RingColours {
    Color ink = Color::rgb(0x1E2A4A);
    Color bright = Color::rgb(0xFFD43B);
    Color held = Color::rgb(0x20C2B0);
};

class FocusSystem : public System {
public:
    static constexpr int kDragFrames = 10;  // the way from a piece to its place
    static constexpr int kRestFrames = 4;   // held still there before letting go
    static constexpr float kRingWidth = 7;  // screen pixels, each of the two colours
    // Seconds the highlight waits, hidden, for a target that went out of reach as it was chosen: the games'
    // seconds at their full speed, so the wait grows as "more time" slows them.
    static constexpr double kAwayWait = 2;

    explicit FocusSystem(Engine& engine) : engine_(engine) {}

    // New settings restart the scan's step; the same ones again change nothing.
    void setSettings(const FocusSettings& settings);
    const FocusSettings& settings() const { return settings_; }
    void setRingColours(const RingColours& colours) { colours_ = colours; }
    // The key is the game's own while `holder` is active and enabled and `reads` (if given) says so (a game
    // that launches with Space while a piece waits to be launched): it neither moves nor
    // chooses then. Until the scene goes.
    void leaveKeyToGame(Key key, const Component& holder, std::function<bool()> reads = {});

    // The highlighted target's node, while the highlight is shown; else null.
    // While the highlighted target is out of reach for a moment, none is shown.
    // With one switch, while the game keeps the switch's key, the part of the game that reads it.
    Node* focused() const {
        if (!shown_) return nullptr;
        if (gameTurn_) return gameTurn_.get();
        return focusAt_ >= 0 ? focus_.get() : nullptr;
    }
    // The picked piece waiting for its place, or null.
    Node* held() const { return held_.node.get(); }
    bool shown() const { return shown_; }
    // A tap or drag it sends is still on its way to the scene.
    bool busy() const { return !gesture_.empty() || sentFrame_ == frameCount(); }
    // The targets as the last frame found them.
    const std::vector<FocusTarget>& targets() const { return targets_; }

    void deliverInput() override;
    void endFrame(double realDt) override;
    void sceneUnloaded() override;
    double stillFor() const override;
    void passStill(double realSeconds) override;
    // Before the user interface lays out at the end of a frame, so the ring is drawn where it was put.
    int order() const override { return -200; }

private:
    struct Step {
        enum Kind { Down, Move, Up } kind;
        Vec2 at;
    };
    struct Held {
        Ref<Node> node;
        bool inWorld = false;
    };

    uint64_t frameCount() const;
    bool gameKeeps(Key k) const;
    struct Claim;
    const Claim* claimHeld() const;
    bool gamesTurn();
    bool pressed(Key k) const;
    void refresh();
    int focusIndex() const;
    // Puts the highlight on the first target of `order` after (or, with a negative step, before) its place
    // `from` that the scene still has.
    bool goOnAfter(const std::vector<Node*>& order, size_t from, int step);
    void moveBy(int steps);
    void choose();
    void tap(Vec2 at);
    void dragTo(Vec2 from, Vec2 to);
    void sendNextStep();
    void showRing();
    void hideRing();

    Engine& engine_;
    FocusSettings settings_;
    RingColours colours_;
    struct Claim {
        Key key;
        Ref<Component> holder;
        std::function<bool()> reads;
        bool holds() const;
    };
    Ref<Node> gameTurn_;  // one switch: the part of the game that reads the switch now
    std::vector<Claim> gameKeys_;
    std::vector<FocusTarget> targets_;
    Ref<Node> focus_;
    int focusAt_ = -1;  // focus_'s place in targets_ when last looked for, -1 when it is not there
    // While the highlighted target is out of reach: the targets as they were, and its place among them.
    std::vector<Node*> away_;
    size_t awayAt_ = 0;
    double awayFor_ = 0;
    Held held_;
    int resumeAt_ = -1;  // after a placing, the highlight goes on from the piece's place in the list
    bool shown_ = false;
    double sinceStep_ = 0;  // real seconds the highlight has rested (one switch)
    std::deque<Step> gesture_;
    uint64_t sentFrame_ = ~uint64_t(0);
    bool ownPress_ = false;  // the next pointer press is one this system sent
    Ref<Node> ring_;
};

// The engine's focus system, made on first use.
FocusSystem& focus(Engine& engine);

}  // namespace eng
