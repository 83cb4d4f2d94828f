// A window with one scene that plays a video in a UI image, for the smoke test's picture of a decoded frame
// and for looking at any video the way the app shows it:
//
//   mg_video_window [--screenshot FILE --at T] [--window WxH] [--software]
//
// MG_VIDEO_CLIP names the video (relative to the asset root; default the tests' clip). The image sits in the
// middle of the view, 1280x720 of the 1920x1080, over a still background; its own still picture is the
// orange picture of tests/smoke/video_still.svg, shown when the video cannot be.

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/backend/sdl/window_frontend.h"
#include "platform/render/camera.h"
#include "platform/runtime/app.h"
#include "platform/runtime/command_line.h"
#include "platform/ui/builders.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"

int main(int argc, char** argv) {
    eng::AppOptions options = eng::parseCommandLine(argc, argv);
    const char* clip = std::getenv("MG_VIDEO_CLIP");
    eng::SceneCatalogue catalogue;
    catalogue.add("VideoWindow", [clip = std::string(clip && *clip ? clip : "tests/video/quadrants.webm")](
                                     eng::Engine& e) {
        eng::makeMainCamera(e, 5, eng::Color::rgb(0x203040));
        eng::Node* canvas = eng::ui::makeCanvas(e, "Canvas");
        eng::ui::makeImage(e, canvas, "Background", eng::ui::fill(), "app/art/home_background.svg");
        eng::ui::Image* screen = eng::ui::makeImage(e, canvas, "Screen", eng::ui::at(0, 0, 1280, 720),
                                                    "tests/smoke/video_still.svg");
        auto* vid = screen->node().add<eng::VideoPlayer>();
        vid->clip = clip;
        vid->looping = true;
    });
    catalogue.setBuildList({"VideoWindow"});
    eng::App app(std::move(catalogue), options);
    return eng::runWindow(app, options);
}
