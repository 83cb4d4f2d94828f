/*
 * At start, hands the camera of the node tagged MainCamera to this node's canvas, and leaves the
 * canvas as it was if either is absent.
 */
#include "games/tessellation/tess2_camera_finder.h"

#include "platform/core/node.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace tessellation {

void Tess2CameraFinder::start() {
    auto* canvas = node().get<eng::ui::Canvas>();
    eng::Node* camera = findWithTag("MainCamera");
    if (!canvas || !camera) return;
    canvas->camera = camera->get<eng::Camera>();
    canvas->renderMode = eng::ui::RenderMode::ScreenCamera;
}

}  // namespace tessellation
