#pragma once
// An engine system (physics, input routing, sound) hooks into fixed places of the frame.

#include <limits>

namespace eng {

class Node;

class System {
public:
    virtual ~System() = default;
    // Frame step 1: read this frame's input.
    virtual void collectInput() {}
    // Frame step 3: one fixed physics step of game time, then its events.
    virtual void fixedStep(double /*dt*/) {}
    // Frame step 4: deliver pointer and key events.
    virtual void deliverInput() {}
    // After the frame's removals and load, with the frame's real seconds (sound follows real time).
    virtual void endFrame(double /*realDt*/) {}
    // A node is about to be freed (destroyed, or its scene left).
    virtual void nodeRemoved(Node&) {}
    // The scene is being replaced.
    virtual void sceneUnloaded() {}
    // Lower runs first within a step.
    virtual int order() const { return 0; }

    // A still screen: real seconds this system can go without frames (0: it needs the next frame, such as a
    // body in motion; infinity: it waits for nothing). Asked after a frame that changed nothing on screen.
    virtual double stillFor() const { return std::numeric_limits<double>::infinity(); }
    // Real seconds passed without frames while the engine was still; clocks that follow real time move on.
    virtual void passStill(double /*realSeconds*/) {}
};

}  // namespace eng
