/*
 * Checks particle effects by running engine frames and reading back the particles, the node and
 * the random generator. The fixture holds one set of burst settings, which a test may change
 * before it makes a template or a node from them. Copies of the template show a burst from launch
 * to the end of its node, and one that is kept, paused and played again. Effects added straight to
 * nodes show steady emission and leave the game's random numbers untouched.
 */
#include "platform/effects/particle_effect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/audio/audio_fixture.h"

namespace eng::test {
namespace {

class EffectParticles : public AudioFixture {
protected:
    static ParticleSettings splashSettings() {
        ParticleSettings s;
        s.count = 12;
        s.lifetimeMin = 0.5f;
        s.lifetimeMax = 1.0f;
        s.speedMin = 2;
        s.speedMax = 3;
        s.direction = 90;
        // A cone of 30 degrees either side of straight up; the 0.866 in the burst test is the
        // cosine of 30.
        s.spread = 60;
        s.gravity = {0, -10, 0};
        return s;
    }
    ParticleSettings splash = splashSettings();
    Node* splashTemplate() {
        Node* t = engine.createTemplate("Splash");
        t->add<ParticleEffect>(splash);
        return t;
    }
};

TEST_F(EffectParticles, NeverDrawFromTheGameGenerator) {
    engine.random().seed(42);
    engine.random().rig({3});
    ParticleSettings busy = splash;
    busy.rate = 100;
    busy.duration = 1;
    busy.radius = 0.5f;
    engine.createNode("Whirl")->add<ParticleEffect>(busy);
    seconds(2);
    // The rigged 3 is still waiting, so the effect took no draw; the seeded sequence is then
    // compared with an untouched one.
    EXPECT_EQ(engine.random().rigged(), 1u);
    EXPECT_EQ(engine.random().range(0, 10), 3);
    Random same(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(engine.random().range(0, 1000), same.range(0, 1000));
}

TEST_F(EffectParticles, BurstFliesAndTheNodeGoesWithTheLastParticle) {
    Node* t = splashTemplate();
    frames(5);
    EXPECT_TRUE(t->get<ParticleEffect>()->particles().empty());  // templates do not play

    Ref<Node> copy = engine.instantiate(*t, {4, 1, 0}, {});
    frames(1);
    auto* fx = copy->get<ParticleEffect>();
    ASSERT_EQ(fx->particles().size(), 12u);
    float longest = 0;
    for (const Particle& p : fx->particles()) {
        EXPECT_GE(p.lifetime, 0.5f);
        EXPECT_LE(p.lifetime, 1.0f);
        // Launched upwards within the cone, then pulled down for one frame.
        const Vec3 launch = p.velocity - splash.gravity * float(kFrame);
        EXPECT_GE(launch.length(), 2 - 1e-4f);
        EXPECT_LE(launch.length(), 3 + 1e-4f);
        EXPECT_GE(launch.y, launch.length() * 0.866f - 1e-4f);
        longest = std::max(longest, p.lifetime);
    }
    // A life of 0.8 s makes 48 frames; the small subtraction keeps a rounding error from making it
    // 49. One frame has run, so 46 more reach frame 47 with a particle left, and the next ends the
    // node.
    const int lastFrame = int(std::ceil(longest / kFrame - 1e-3));
    frames(lastFrame - 2);
    EXPECT_TRUE(copy);
    EXPECT_FALSE(fx->particles().empty());
    frames(1);
    EXPECT_FALSE(copy);
}

TEST_F(EffectParticles, KeptWhenAskedAndHeldByAPause) {
    splash.destroyWhenDone = false;
    Ref<Node> copy = engine.instantiate(*splashTemplate());
    frames(1);
    auto* fx = copy->get<ParticleEffect>();
    // Copied by value, since the effect's own list changes as it runs.
    const std::vector<Particle> before = fx->particles();
    engine.time().setScale(0);
    frames(120);
    ASSERT_EQ(fx->particles().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(fx->particles()[i].position, before[i].position);
    engine.time().setScale(1);
    seconds(1);
    EXPECT_FALSE(fx->alive());
    EXPECT_TRUE(copy);
    fx->play();
    EXPECT_EQ(fx->particles().size(), 12u);
}

TEST_F(EffectParticles, RateKeepsEmittingForItsDuration) {
    ParticleSettings stream = splash;
    stream.count = 0;
    stream.rate = 30;
    stream.duration = 0.5f;
    // Lives of 5 s outlast the test, so the count shows all that was emitted: 30 a second for 0.5
    // s is 15, even after 1.25 s.
    stream.lifetimeMin = stream.lifetimeMax = 5;
    auto* fx = engine.createNode("Fountain")->add<ParticleEffect>(stream);
    seconds(0.25);
    EXPECT_NEAR(double(fx->particles().size()), 7.5, 1);
    seconds(1);
    EXPECT_EQ(fx->particles().size(), 15u);
    EXPECT_FALSE(fx->emitting());
}

}  // namespace
}  // namespace eng::test
