#pragma once
// The blast where a wall blows up or a dropped question bursts: its picture, which grows in (BlastEffect),
// and a burst of sparks that fall and fade to a fifth.

#include "platform/core/engine.h"
#include "platform/effects/particle_effect.h"

namespace fractions {

// A template "Blast", `side` wide and high in its canvas's units, with its sparks as given; their picture and
// their colours are the blast's own.
eng::Node* buildBlastTemplate(eng::Engine& e, float side, eng::ParticleSettings sparks);

}  // namespace fractions
