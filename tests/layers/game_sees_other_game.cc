// Must not compile: a game sees no other game.
#include "games/fractions/register.h"
