#pragma once
// An engine with no scenes of its own, stepped as the headless front end steps it (1/60 s a frame).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace eng::test {

class AudioFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    AudioFixture() { engine.log().setEcho(false); }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void seconds(double s) { frames(int(std::lround(s / kFrame))); }

    // Builds a scene and loads it at once, so that its components awake after the builder has set them up,
    // as they do in a real load.
    void load(std::function<void(Engine&)> build) {
        const std::string name = "Scene" + std::to_string(++scenes_);
        catalogue.add(name, std::move(build));
        catalogue.setBuildList({name});
        ASSERT_TRUE(engine.loadNow(name));
    }

    Audio& audio() { return engine.system<Audio>(); }

    // A clip held in memory only, with a known length.
    static Clip clip(const std::string& name, double seconds) {
        auto d = std::make_shared<ClipData>();
        d->name = name;
        d->path = "memory/" + name + ".wav";
        d->length = seconds;
        return Clip(std::move(d));
    }

    SceneCatalogue catalogue;
    Engine engine{catalogue};

private:
    int scenes_ = 0;
};

}  // namespace eng::test
