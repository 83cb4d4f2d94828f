#pragma once
// The home and topics screens.

#include "platform/core/scene.h"

namespace hub {

void registerScenes(eng::SceneCatalogue& catalogue);

}  // namespace hub
