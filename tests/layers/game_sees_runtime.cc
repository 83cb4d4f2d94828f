// Must not compile: a game sees the engine up to the kit, not the app's run.
#include "platform/runtime/app.h"
