#pragma once
// On the canvas of every level template: the level is drawn through the scene's main camera.

#include "platform/core/behaviour.h"

namespace tessellation {

class Tess2CameraFinder : public eng::Script<Tess2CameraFinder> {
public:
    void start() override;

    static void describe(eng::Describe<Tess2CameraFinder>& d) { d.name("Tess2CameraFinder"); }
};

}  // namespace tessellation
