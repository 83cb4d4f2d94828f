// Must not compile: render lies below ui.
#include "platform/ui/canvas.h"
