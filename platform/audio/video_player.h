#pragma once
// The video player moved to platform/video/; this name stays for the code that includes it from here.
#include "platform/video/video_player.h"
