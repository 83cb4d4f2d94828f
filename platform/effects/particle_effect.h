#pragma once
// A particle effect (a splash, a whirlpool, a burst of stars). The particles are plain data inside the
// component, in the node's own space, for the front end to draw at node.transformPoint(position). An effect
// emits its burst when it first runs (playOnStart), can keep emitting at a rate for a while, and with
// destroyWhenDone destroys its node once the last particle has died, i.e. after the longest lifetime drawn.
// Game time: a paused game holds the particles. Every draw comes from the engine's effects generator, so an
// effect never shifts the game's own draws.
//
// Effects are made from templates: a template node carries a ParticleEffect with its settings and each copy
// plays it.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace eng {

struct ParticleSettings {
    int count = 20;  // the burst
    float rate = 0;  // more per second of game time, for `duration` seconds after the burst
    float duration = 0;
    float lifetimeMin = 1, lifetimeMax = 1;  // seconds
    float speedMin = 1, speedMax = 2;        // units per second
    float direction = 90;                    // degrees in the node's xy plane, 0 along +x, 90 along +y
    float spread = 360;                      // width of the cone of directions, degrees
    float radius = 0;                        // particles start within this distance of the node
    float sizeStart = 0.2f, sizeEnd = 0;
    Color colorStart{1, 1, 1, 1};
    Color colorEnd{1, 1, 1, 0};
    std::string picture;    // art file; empty: a round dot of the colour
    Vec3 gravity{0, 0, 0};  // units per second squared
    bool playOnStart = true;
    bool destroyWhenDone = true;
    // Drawn among sprites and canvases by this order (see platform/frontend/draw_order.h).
    int sortingOrder = 0;
};

struct Particle {
    Vec3 position;  // in the node's space
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float size = 0;
    Color color;
};

class ParticleEffect final : public Script<ParticleEffect>, public ParticleSettings {
public:
    ParticleEffect() = default;
    explicit ParticleEffect(const ParticleSettings& settings) : ParticleSettings(settings) {}
    // A copy has the settings and no particles.
    ParticleEffect(const ParticleEffect& o) : Script<ParticleEffect>(o), ParticleSettings(o) {}

    static void describe(Describe<ParticleEffect>& d);

    // The burst, then emission at `rate` for `duration`.
    void play();
    // n particles now.
    void emit(int n);
    // No more emission; live particles run their course.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }

    const std::vector<Particle>& particles() const { return particles_; }
    bool emitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool alive() const { return emitting_ || !particles_.empty(); }

    void start() override;
    void update(float dt) override;
    // Frames are needed while it emits or has particles, and before its burst.
    bool needsFrames() const override { return alive() || (playOnStart && !played_); }

private:
    void step(float dt);

    std::vector<Particle> particles_;
    bool played_ = false;
    bool emitting_ = false;
    double elapsed_ = 0;  // of emission at the rate
    int streamed_ = 0;    // particles emitted at the rate so far
};

}  // namespace eng
