#pragma once
// The base of every game script: a component with a first-run step, a per-frame step, timed routines and
// named schedules, and short ways to reach the engine's services.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/core/value.h"

namespace eng {

class Log;
class Preferences;
class Device;
class Random;
class SceneManager;
class Time;
class Tweens;

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o) : Component(o) {}  // a copy starts afresh
    bool isBehaviour() const override { return true; }

    // First run: before the first per-frame step after the behaviour exists and is active.
    virtual void start() {}
    // Every frame while active and enabled; dt is the frame's game time.
    virtual void update(float /*dt*/) {}
    bool started() const { return started_; }
    // Whether the next frame's update has something to do, so a still screen must keep running frames. By
    // default: the class has its own update. Behaviours that know they are idle (a stopped player, a
    // finished effect) say so.
    virtual bool needsFrames() const { return classInfo().stepsEachFrame; }

    // Timed routines owned by this behaviour. The routine runs at once up to its first wait.
    void startRoutine(Routine routine);
    void stopRoutines();

    // Named operations of this behaviour's class, run later in game time.
    void schedule(std::string_view operation, float delay);
    void scheduleRepeating(std::string_view operation, float delay, float period);
    void cancelSchedules();
    bool isScheduled(std::string_view operation) const;

    // Runs a named operation of this behaviour; a name the class lacks writes one log line.
    bool run(std::string_view operation, const Value& arg = {});

    // Short ways to the engine for scripts.
    Time& time() const;
    SceneManager& scenes() const;
    Log& log() const;
    void log(std::string_view line) const;
    Preferences& prefs() const;
    Random& random() const;
    Device& device() const;
    Tweens& tweens() const;
    Node* findWithTag(std::string_view tag) const;
    Node* find(std::string_view name) const;
    void destroy(Node* node, float delay = 0) const;
    Node* instantiate(const Node& original, Node* parent = nullptr) const;
    Node* instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent = nullptr) const;

private:
    friend class Engine;
    bool started_ = false;
};

// The base for a script class T: `class Menu : public Script<Menu>`, with a static `describe`.
template <class T>
using Script = ComponentOf<T, Behaviour>;

}  // namespace eng
