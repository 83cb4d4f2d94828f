// What the window does every frame before it draws anything: walking the scene into a draw list, which is
// compared with the list on screen. Measured for each scene of the app's build list after it has settled,
// and for a scene of sprites, particles and canvases.

#include <benchmark/benchmark.h>

#include <string>

#include "app/catalogue.h"
#include "platform/core/engine.h"
#include "platform/effects/particle_effect.h"
#include "platform/frontend/scene_draw.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/runtime/app.h"
#include "platform/runtime/frame_driver.h"
#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"

namespace eng {
namespace {

AppOptions headlessOptions() {
    AppOptions options;
    options.headless = true;
    options.temporaryPrefs = true;
    options.echoLog = false;
    options.settingsFile = "/nonexistent/settings.ini";
    return options;
}

void BM_DrawListOfAppScene(benchmark::State& state, const std::string& scene) {
    AppOptions options = headlessOptions();
    options.scene = scene;
    SceneCatalogue catalogue;
    buildCatalogue(catalogue);
    App app(std::move(catalogue), options);
    app.start();
    FrameDriver front(app);
    for (int i = 0; i < 60; ++i) front.frame();
    window::DrawList list;
    for (auto _ : state) {
        window::buildDrawList(app.engine(), list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = double(list.items.size());
}

void BM_DrawListOfMixedScene(benchmark::State& state) {
    SceneCatalogue catalogue;
    catalogue.add("Mixed", [](Engine& e) {
        makeMainCamera(e, 5);
        for (int i = 0; i < 100; ++i) {
            auto* s = e.createNode("Sprite")->add<Sprite>();
            s->picture = "art/a.svg";
            s->sortingOrder = i % 5;
        }
        for (int c = 0; c < 3; ++c) {
            Node* canvas = ui::makeCanvas(e, "Canvas", c);
            if (c == 1) canvas->get<ui::Canvas>()->renderMode = ui::RenderMode::ScreenCamera;
            for (int i = 0; i < 30; ++i)
                ui::makeImage(e, canvas, "Image", ui::at(-900 + 60.0f * float(i), 100.0f * float(c), 50, 50),
                              "art/b.svg");
        }
        ParticleSettings s;
        s.count = 40;
        s.lifetimeMin = s.lifetimeMax = 1000;
        s.destroyWhenDone = false;
        for (int i = 0; i < 5; ++i) e.createNode("Effect")->add<ParticleEffect>(s);
    });
    catalogue.setBuildList({"Mixed"});
    App app(std::move(catalogue), headlessOptions());
    app.start();
    FrameDriver front(app);
    front.frame();
    window::DrawList list;
    for (auto _ : state) {
        window::buildDrawList(app.engine(), list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = double(list.items.size());
}

}  // namespace

BENCHMARK(BM_DrawListOfMixedScene)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawListOfAppScene, HomeScreen, std::string("HomeScreen"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawListOfAppScene, EQFr1, std::string("EQFr1"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawListOfAppScene, MulLevel2, std::string("MulLevel2"))->Unit(benchmark::kMicrosecond);
// The field seen in perspective: its ground, floors and fences projected cell by cell every frame.
BENCHMARK_CAPTURE(BM_DrawListOfAppScene, SheepGameScene, std::string("SheepGameScene"))
    ->Unit(benchmark::kMicrosecond);

}  // namespace eng

BENCHMARK_MAIN();
