// Video costs: decoding the tests' clip on the calling thread, and what a UI frame and its draw list cost
// with a video player that does not play (nothing, is the aim) against the same scene without one, and
// with one that plays and decodes.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/frontend/scene_draw.h"
#include "platform/ui/builders.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_player.h"

namespace {

using namespace eng;

const std::string kClip = "tests/video/quadrants.webm";

void BM_DecodeClip(benchmark::State& state) {
    const std::string path = assetPath(kClip).string();
    int64_t frames = 0;
    for (auto _ : state) {
        VideoDecoder d;
        std::string error;
        if (!d.open(path, error)) state.SkipWithError(error.c_str());
        VideoFrame f;
        std::vector<int16_t> sound;
        while (d.next(f, &sound)) ++frames;
        benchmark::DoNotOptimize(sound.data());
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeClip)->Unit(benchmark::kMicrosecond);

// 0: no player; 1: a player that does not play; 2: a player that plays and decodes.
void BM_UiFrameAndDrawList(benchmark::State& state) {
    const int mode = int(state.range(0));
    SceneCatalogue catalogue;
    catalogue.add("Scene", [mode](Engine& e) {
        Node* canvas = ui::makeCanvas(e, "Canvas");
        for (int i = 0; i < 40; ++i)
            ui::makeImage(e, canvas, "Tile" + std::to_string(i), ui::at(float(i * 40 - 800), 0, 30, 30),
                          "a.svg");
        ui::Image* screen = ui::makeImage(e, canvas, "Screen", ui::at(0, 200, 640, 360), "still.svg");
        if (mode > 0) {
            auto* vid = screen->node().add<VideoPlayer>();
            vid->clip = kClip;
            vid->looping = true;
            vid->playOnAwake = mode == 2;
        }
    });
    catalogue.setBuildList({"Scene"});
    Engine engine(catalogue);
    engine.log().setEcho(false);
    engine.system<Videos>().setDecoding(true);
    engine.loadNow("Scene");
    window::DrawList list;
    for (auto _ : state) {
        engine.frame(1.0 / 60);
        window::buildDrawList(engine, list);
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_UiFrameAndDrawList)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
