#pragma once
// The blast where a wall blows up (level 1) or a dropped question bursts (level 2): its picture, which grows
// in (BlastEffect), and a burst of sparks that fall and fade to a fifth.

#include "platform/core/engine.h"

namespace fractions {

enum class Blast { Wall, Question };

// A template "Blast". A wall's is made as a child of the wall, so it is drawn over the wall's sign and bombs;
// a question's is smaller, in the landscape's units.
eng::Node* buildBlastTemplate(eng::Engine& e, Blast kind);

}  // namespace fractions
