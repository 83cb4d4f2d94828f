#pragma once
// Named operations run later in game time: once after a delay, or after a delay and then every period.
// A repeating schedule keeps to its grid (start + k * period, no drift) and runs at most once per frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace eng {

class Behaviour;

class Scheduler {
public:
    ~Scheduler();
    void add(Behaviour& owner, std::string_view operation, double due, double period);
    void cancelOwnedBy(const Behaviour& owner);
    bool has(const Behaviour& owner, std::string_view operation) const;
    void clear();
    // Runs every schedule that is due at `now`.
    void step(double now);
    size_t size() const { return entries_.size(); }
    // The game time of the earliest schedule still to run, or infinity.
    double nextDue() const;

private:
    struct Entry {
        Behaviour* owner = nullptr;
        Life* ownerLife = nullptr;
        std::string operation;
        double due = 0;
        double period = 0;  // 0: once
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    bool stepping_ = false;
};

}  // namespace eng
