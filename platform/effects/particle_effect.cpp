/*
 * Runs an effect's particles: play makes the burst and arms the emission at a rate, update
 * advances them through step and may then destroy the node, and emit draws each new particle from
 * the settings. Sizes, colours and gravity are read afresh in each step, so a change during play
 * also reaches live particles.
 */
#include "platform/effects/particle_effect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace eng {

namespace {
// The settings are members of the base struct, so their pointers are cast to members of
// ParticleEffect, the class being described.
template <class F>
void fieldOf(Describe<ParticleEffect>& d, const char* name, F ParticleSettings::*member) {
    d.field(name, static_cast<F ParticleEffect::*>(member));
}
}  // namespace

void ParticleEffect::describe(Describe<ParticleEffect>& d) {
    d.name("ParticleEffect").op("Play", &ParticleEffect::play).op("Stop", &ParticleEffect::stop);
    fieldOf(d, "count", &ParticleSettings::count);
    fieldOf(d, "rate", &ParticleSettings::rate);
    fieldOf(d, "duration", &ParticleSettings::duration);
    fieldOf(d, "lifetimeMin", &ParticleSettings::lifetimeMin);
    fieldOf(d, "lifetimeMax", &ParticleSettings::lifetimeMax);
    fieldOf(d, "picture", &ParticleSettings::picture);
    fieldOf(d, "playOnStart", &ParticleSettings::playOnStart);
    fieldOf(d, "destroyWhenDone", &ParticleSettings::destroyWhenDone);
    fieldOf(d, "sortingOrder", &ParticleSettings::sortingOrder);
}

// Restarts the emission count but keeps live particles, so a second play adds its burst to them.
void ParticleEffect::play() {
    played_ = true;
    elapsed_ = 0;
    streamed_ = 0;
    emitting_ = rate > 0 && duration > 0;
    emit(count);
}

void ParticleEffect::emit(int n) {
    if (n <= 0) return;
    Random& rnd = engine().effectsRandom();
    particles_.reserve(particles_.size() + size_t(n));
    for (int i = 0; i < n; ++i) {
        Particle p;
        const float angle = (direction + rnd.range(-spread * 0.5f, spread * 0.5f)) * kDegToRad;
        const float speed = rnd.range(speedMin, speedMax);
        // The floor keeps step's division by the lifetime away from zero.
        p.lifetime = std::max(rnd.range(lifetimeMin, lifetimeMax), 1e-3f);
        if (radius > 0) {
            const float at = rnd.range(0.0f, 2 * kPi);
            // The square root spreads particles evenly over the disc: a draw of 0.25 gives half
            // the radius, which encloses a quarter of the area.
            const float r = radius * std::sqrt(rnd.value());
            p.position = {r * std::cos(at), r * std::sin(at), 0};
        }
        p.velocity = {speed * std::cos(angle), speed * std::sin(angle), 0};
        p.size = sizeStart;
        p.color = colorStart;
        particles_.push_back(p);
    }
}

void ParticleEffect::start() {
    if (playOnStart) play();
}

void ParticleEffect::update(float dt) {
    if (dt <= 0) return;
    step(dt);
    // Without played_, an effect waiting for its first play would be destroyed at once.
    if (destroyWhenDone && played_ && !alive()) engine().destroy(&node());
}

void ParticleEffect::step(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float t = std::min(p.age / p.lifetime, 1.0f);
        p.size = lerp(sizeStart, sizeEnd, t);
        p.color = lerp(colorStart, colorEnd, t);
    }
    // A little slack, so that a 1 s particle dies on the 60th frame of 1/60 s despite the float sums.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age + 1e-4f >= p.lifetime; }),
                     particles_.end());
    if (emitting_) {
        // Counted from the start rather than frame by frame, so that rounding never loses a particle.
        elapsed_ += dt;
        if (elapsed_ + 1e-6 >= duration) {
            elapsed_ = duration;
            emitting_ = false;
        }
        // With rate 10, 0.25 s makes 2 due and 0.5 s makes 5, so the second step emits 3.
        const int due = int(std::floor(double(rate) * elapsed_ + 1e-6));
        emit(due - streamed_);
        // If the rate is lowered midway, due can fall below streamed_; keeping the larger avoids
        // emitting those particles twice.
        streamed_ = std::max(due, streamed_);
    }
}

}  // namespace eng
