#pragma once
// Tweens: a value driven from its start to its end over a duration of game time, eased (out-quad unless
// told otherwise), with a completion callback. A tween of duration 0 applies its end value at once, also
// while the game is paused, and completes on the next tween step without writing again. A tween that does
// not advance in a step (paused, or in its delay) writes nothing, so a later direct set stands. A tween
// whose target node is destroyed ends without completing.

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {

class Node;
class Random;

enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutBounce };
float ease(Ease e, float t);

class Tweens;

// A handle to a running tween; harmless once the tween has ended.
class Tween {
public:
    Tween() = default;
    Tween& onComplete(std::function<void()> fn);
    Tween& setEase(Ease e);
    Tween& setDelay(double seconds);
    // count < 0 repeats for ever; yoyo runs every other loop backwards.
    Tween& setLoops(int count, bool yoyo = false);
    void kill();
    bool active() const;

private:
    friend class Tweens;
    Tween(Tweens* owner, uint32_t slot, uint32_t generation) : owner_(owner), slot_(slot), gen_(generation) {}
    Tweens* owner_ = nullptr;
    uint32_t slot_ = 0, gen_ = 0;
};

class Tweens {
public:
    explicit Tweens(Random& effectsRandom) : random_(effectsRandom) {}
    ~Tweens();

    // The general form: apply(t) receives the eased progress in [0, 1] (beyond it for overshooting eases).
    Tween add(Node& target, double duration, std::function<void(float)> apply);

    Tween move(Node& n, Vec3 to, double duration);
    Tween moveLocal(Node& n, Vec3 to, double duration);
    Tween moveLocalY(Node& n, float y, double duration);
    Tween moveX(Node& n, float x, double duration);
    Tween moveY(Node& n, float y, double duration);
    Tween scale(Node& n, Vec3 to, double duration);
    Tween scale(Node& n, float to, double duration) { return scale(n, Vec3{to, to, to}, duration); }
    // Rotates to world Euler angles the shortest way round.
    Tween rotate(Node& n, Vec3 euler, double duration);
    // Shakes the position and ends where it began. vibrato: shakes per second; randomness: degrees (0..180)
    // of turn between one shake's direction and the next.
    Tween shakePosition(Node& n, double duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                        bool snapping = false, bool fadeOut = true);
    // Jumps to `to` in `count` hops of `height`.
    Tween jump(Node& n, Vec3 to, float height, int count, double duration);
    // The same to a position in the parent's space; the hops rise along the parent's y.
    Tween jumpLocal(Node& n, Vec3 to, float height, int count, double duration);
    Tween value(Node& target, float from, float to, double duration, std::function<void(float)> set);

    // Ends every tween on this node (without completing, or completing at once when asked).
    void killOn(const Node& n, bool complete = false);
    void clear();
    void step(double dt);
    size_t active() const;

private:
    friend class Tween;
    struct Entry {
        uint32_t gen = 0;
        bool live = false;
        Node* node = nullptr;
        Life* nodeLife = nullptr;
        double duration = 0, elapsed = 0, delay = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;  // < 0: for ever
        bool yoyo = false, forward = true;
        bool writesAfterDelay = false;
        std::function<void(float)> apply;
        std::function<void()> complete;
    };
    Entry* entry(uint32_t slot, uint32_t gen);
    void release(uint32_t slot);

    Random& random_;
    std::deque<Entry> entries_;  // a deque: callbacks may add tweens while an entry runs
    std::vector<uint32_t> free_;
};

}  // namespace eng
