#pragma once
// Timed routines as C++20 coroutines:
//
//     Routine Blast() {
//         co_await wait(0.5f);      // half a second of game time
//         co_await nextFrame();
//         co_await Shrink();        // another routine, run to its end
//     }
//     startRoutine(Blast());
//
// A routine belongs to the behaviour that started it and ends, wherever it waits, when that behaviour's node
// is destroyed or deactivated.

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The browser build's standard library still keeps coroutines under std::experimental.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace std
#endif
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class Behaviour;
class RoutineRunner;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if any
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // A routine that ends hands back to the one awaiting it, through the runner (see handOff).
        struct Final {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    bool valid() const { return bool(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine runs it to its end inside the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(std::coroutine_handle<> parent) noexcept;
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() & noexcept { return {h_}; }
    Awaiter operator co_await() && noexcept { return {h_}; }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Waits in game time; resumes on the first frame whose clock is at or past the deadline (never the frame it
// was started in).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
// Resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};
inline WaitSeconds wait(double seconds) { return {seconds}; }
inline NextFrame nextFrame() { return {}; }

// Runs the routines of one engine. Steady state allocates nothing: entries live in a vector whose slots are
// reused.
class RoutineRunner {
public:
    ~RoutineRunner();
    void start(Behaviour& owner, Routine routine);
    void stopOwnedBy(const Behaviour& owner);
    void stopAll();
    // The game clock and frame number of the frame that is starting.
    void setClock(double now, uint64_t frame) {
        now_ = now;
        frame_ = frame;
    }
    // Resumes every routine whose wait is over.
    void step();
    size_t active() const;
    // The game time at which the earliest waiting routine wakes: minus infinity when one waits for the next
    // frame, infinity when none waits.
    double nextWake() const;

    // Called by the awaiters for the routine being resumed now.
    void suspendCurrent(std::coroutine_handle<> leaf, double wakeAt, bool nextFrameOnly);
    // The routine to run next within this resumption: a routine awaited, or the one awaiting a routine that
    // ended. The runner resumes it once the one handing off has suspended, rather than the awaiter resuming
    // it in place: that would be a tail call, which not every target has, or a stack that grows with each
    // hand-off.
    void handOff(std::coroutine_handle<> next) { handOff_ = next; }
    double now() const { return now_; }

private:
    struct Entry {
        Routine::Handle top;
        std::coroutine_handle<> leaf;
        Behaviour* owner = nullptr;
        Life* ownerLife = nullptr;
        double wakeAt = 0;
        uint64_t suspendedFrame = 0;
        bool running = false;
        bool dead = false;
    };
    void resume(size_t index);
    void finish(size_t index);

    std::vector<Entry> entries_;
    std::vector<size_t> free_;
    std::vector<size_t> stack_;  // entries being resumed, innermost last
    std::coroutine_handle<> handOff_;
    double now_ = 0;
    uint64_t frame_ = 0;
};

// The runner that awaiters report to: the one stepping or starting a routine now.
RoutineRunner*& currentRoutineRunner();

}  // namespace eng
