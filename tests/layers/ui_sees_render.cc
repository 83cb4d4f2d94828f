// Must compile: ui looks down at render.
#include "platform/render/camera.h"
