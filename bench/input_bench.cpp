// How long a pointer press takes to find its target in a busy scene: 500 UI elements over 200 world
// colliders. The budget for the hit test (UI elements, then the world query) is 20 microseconds. The press
// tests against the layout of the frame the child sees; the layout itself runs once a frame and is timed
// apart.

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/input/input_router.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/ui/builders.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

namespace {

using eng::Vec2;

// 50 panels in a 10 x 5 grid over the top half of the view, each with a backdrop image and 9 children
// (images, labels and buttons): 500 elements. 200 crates in a 20 x 10 grid across the world.
struct BusyScene {
    eng::SceneCatalogue catalogue;
    eng::Engine engine{catalogue};
    eng::InputRouter& router;

    BusyScene() : router(engine.system<eng::InputRouter>()) {
        engine.log().setEcho(false);
        eng::makeMainCamera(engine, 5);
        eng::Node* canvas = eng::ui::makeCanvas(engine, "Canvas");
        for (int i = 0; i < 50; ++i) {
            float x = 96 + 192 * float(i % 10) - 960, y = 594 + 108 * float(i / 10) - 540;
            eng::ui::Image* panel =
                eng::ui::makeImage(engine, canvas, "Panel", eng::ui::at(x, y, 180, 100), "");
            for (int k = 0; k < 9; ++k) {
                eng::ui::Place p = eng::ui::at(-60 + 60 * float(k % 3), -30 + 30 * float(k / 3), 50, 25);
                eng::Node* parent = &panel->node();
                if (k % 3 == 0)
                    eng::ui::makeButton(engine, parent, "Button", p, "");
                else if (k % 3 == 1)
                    eng::ui::makeLabel(engine, parent, "Label", p, "7");
                else
                    eng::ui::makeImage(engine, parent, "Icon", p, "");
            }
        }
        for (int i = 0; i < 200; ++i) {
            eng::Node* n = engine.createNode("Crate");
            n->setLocalPosition({-8.5f + 0.9f * float(i % 20), -4.5f + 0.5f * float(i / 20), 0});
            n->add<eng::BoxCollider2D>(Vec2{0.4f, 0.4f});
        }
        engine.frame(1.0 / 60);
    }
};

BusyScene& scene() {
    static BusyScene s;
    return s;
}

// The full hit test of a press that misses every UI element and finds a crate in the world.
void BM_PressHitTestReachingTheWorld(benchmark::State& state) {
    BusyScene& s = scene();
    const Vec2 below{1014, 324};  // under the UI grid, over a crate
    if (s.router.uiElementAt(below) || !s.router.worldObjectAt(below)) state.SkipWithError("scene misbuilt");
    for (auto _ : state) {
        eng::Node* hit = s.router.uiElementAt(below);
        if (!hit) hit = s.router.worldObjectAt(below);
        benchmark::DoNotOptimize(hit);
    }
}
BENCHMARK(BM_PressHitTestReachingTheWorld);

// A press on the UI element listed first (so beneath all the others).
void BM_PressHitTestOnUi(benchmark::State& state) {
    BusyScene& s = scene();
    const Vec2 onPanel{96 + 60, 594 - 30};  // an icon of the first panel
    if (!s.router.uiElementAt(onPanel)) state.SkipWithError("scene misbuilt");
    for (auto _ : state) benchmark::DoNotOptimize(s.router.uiElementAt(onPanel));
}
BENCHMARK(BM_PressHitTestOnUi);

// The parts on their own: the layout pass of every frame, the scan of laid-out elements, the world query.
void BM_UiLayout(benchmark::State& state) {
    auto& ui = scene().engine.system<eng::ui::UiSystem>();
    for (auto _ : state) {
        ui.layout();
        benchmark::DoNotOptimize(ui.elements().data());
    }
}
BENCHMARK(BM_UiLayout);

void BM_UiHitScanMissingEverything(benchmark::State& state) {
    auto& ui = scene().engine.system<eng::ui::UiSystem>();
    ui.layout();
    for (auto _ : state) benchmark::DoNotOptimize(ui.hitTest({1014, 324}));
}
BENCHMARK(BM_UiHitScanMissingEverything);

void BM_WorldPick(benchmark::State& state) {
    BusyScene& s = scene();
    for (auto _ : state) benchmark::DoNotOptimize(s.router.worldObjectAt({1014, 324}));
}
BENCHMARK(BM_WorldPick);

// A whole frame with a tap on a button: press one frame, release the next.
void BM_TapFrames(benchmark::State& state) {
    BusyScene& s = scene();
    const Vec2 onButton{96 - 60, 594 - 30};
    for (auto _ : state) {
        s.engine.inputQueue().pointerDown(onButton);
        s.engine.frame(1.0 / 60);
        s.engine.inputQueue().pointerUp(onButton);
        s.engine.frame(1.0 / 60);
    }
}
BENCHMARK(BM_TapFrames);

}  // namespace

BENCHMARK_MAIN();
