#pragma once
// A bare engine over a test's own scenes, stepped at 1/60 s, with its log kept off standard error.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace eng::test {

constexpr double kFrame = 1.0 / 60.0;

class CoreEngine {
public:
    CoreEngine() = default;
    // Registers scenes (in build-list order) and makes the engine.
    void scenes(std::vector<std::pair<std::string, SceneBuilder>> list) {
        std::vector<std::string> order;
        for (auto& [name, build] : list) {
            catalogue_.add(name, std::move(build));
            order.push_back(name);
        }
        catalogue_.setBuildList(order);
    }
    Engine& engine() {
        if (!engine_) {
            engine_ = std::make_unique<Engine>(catalogue_);
            engine_->log().setEcho(false);
        }
        return *engine_;
    }
    void frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine().frame(dt);
    }
    size_t logLines() { return engine().log().lines().size(); }
    SceneCatalogue& catalogue() { return catalogue_; }

private:
    SceneCatalogue catalogue_;
    std::unique_ptr<Engine> engine_;
};

// Calls back from each step of a behaviour's life, so a test can watch the order of things.
class Probe : public Script<Probe> {
public:
    std::function<void(Probe&)> onStart, onUpdate;
    std::vector<std::string>* trace = nullptr;
    int updates = 0;

    void start() override {
        if (trace) trace->push_back("start " + node().name());
        if (onStart) onStart(*this);
    }
    void update(float) override {
        ++updates;
        if (trace) trace->push_back("update " + node().name());
        if (onUpdate) onUpdate(*this);
    }
    void Ping() {
        if (trace) trace->push_back("Ping " + node().name());
    }
    void Take(int n) {
        if (trace) trace->push_back("Take " + std::to_string(n));
    }

    static void describe(Describe<Probe>& d) {
        d.name("Probe").op("Ping", &Probe::Ping).op("Take", &Probe::Take);
    }
};

}  // namespace eng::test
