// Must not compile: only the window front end sees SDL.
#include <SDL.h>
