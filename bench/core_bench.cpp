// The engine core's costs: one frame of a busy synthetic scene, a copy of a template, headless play speed,
// and the allocations a steady frame makes for waiting routines and running tweens (none is the aim).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "app/catalogue.h"
#include "platform/core/engine.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/runtime/app.h"
#include "platform/runtime/frame_driver.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_system.h"

// Every allocation of the process goes through here, so a benchmark can count what a frame allocates.
// GCC sees the replaced new paired with free() where it inlines a delete and warns, wrongly: both sides are
// the malloc family.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<uint64_t> gAllocations{0};
}

void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace eng;

constexpr double kFrame = 1.0 / 60.0;

// Counted over ten seconds of frames outside the timed loop, where the benchmark library allocates for its
// own bookkeeping now and then.
double allocationsPerFrame(Engine& e) {
    constexpr int kFrames = 600;
    uint64_t before = gAllocations.load();
    for (int i = 0; i < kFrames; ++i) e.frame(kFrame);
    return double(gAllocations.load() - before) / kFrames;
}

// A behaviour with a small per-frame step, the shape of most game scripts.
class Spinner : public Script<Spinner> {
public:
    Ref<Node> partner;
    float angle = 0;
    float speed = 30;
    void update(float dt) override {
        angle += speed * dt;
        if (angle > 360) angle -= 360;
    }
    static void describe(Describe<Spinner>& d) {
        d.name("Spinner").field("partner", &Spinner::partner).field("angle", &Spinner::angle);
    }
};

// A behaviour whose routine waits, wakes and waits again, as blinking and spawning routines do.
class Pulser : public Script<Pulser> {
public:
    int beats = 0;
    double period = 0.5;
    Routine Beat() {
        for (;;) {
            co_await wait(period);
            ++beats;
        }
    }
    static void describe(Describe<Pulser>& d) { d.name("Pulser").field("beats", &Pulser::beats); }
};

// 2,000 nodes (roots with children), 1,000 behaviours with a per-frame step (half of them with a routine
// that waits), and 500 tweens that run for the whole benchmark.
struct BusyScene {
    SceneCatalogue catalogue;
    Engine engine{catalogue};

    BusyScene() {
        engine.log().setEcho(false);
        catalogue.add("Busy", [](Engine& e) {
            for (int i = 0; i < 500; ++i) {
                Node* root = e.createNode("Root");
                root->setPosition({float(i % 50), float(i / 50), 0});
                Node* a = e.createNode("A", root);
                Node* b = e.createNode("B", a);
                e.createNode("C", root);
                root->add<Spinner>()->partner = b;
                auto* p = a->add<Pulser>();
                p->period = 0.25 + 0.001 * i;  // spread the wake-ups over the frames
            }
        });
        catalogue.setBuildList({"Busy"});
        engine.loadNow("Busy");
        for (Behaviour* b : engine.behaviours())
            if (auto* p = dynamic_cast<Pulser*>(b)) p->startRoutine(p->Beat());
        int tweens = 0;
        for (Node* n : engine.nodes())
            if (n->name() == "C" && tweens++ < 500) engine.tweens().moveX(*n, 100, 1e6).setLoops(-1, true);
        engine.frame(kFrame);
    }
};

void BM_FrameOfBusyScene(benchmark::State& state) {
    BusyScene scene;
    Engine& e = scene.engine;
    for (int i = 0; i < 120; ++i) e.frame(kFrame);  // past the first wake-ups, so every buffer has grown
    for (auto _ : state) e.frame(kFrame);
    state.counters["nodes"] = double(e.nodes().size());
    state.counters["behaviours"] = double(e.behaviours().size());
    state.counters["routines"] = double(e.routines().active());
    state.counters["tweens"] = double(e.tweens().active());
    state.counters["allocs_per_frame"] = allocationsPerFrame(e);
}
BENCHMARK(BM_FrameOfBusyScene)->Unit(benchmark::kMicrosecond);

// Only routines that wait and wake, and tweens that run: a steady frame should allocate nothing for them.
void BM_SteadyRoutinesAndTweens(benchmark::State& state) {
    SceneCatalogue catalogue;
    Engine e(catalogue);
    catalogue.add("Steady", [](Engine& en) {
        for (int i = 0; i < 500; ++i) {
            Node* n = en.createNode("Pulse");
            n->add<Pulser>()->period = 0.1 + 0.0007 * i;
            en.createNode("Slide");
        }
    });
    catalogue.setBuildList({"Steady"});
    e.loadNow("Steady");
    for (Behaviour* b : e.behaviours())
        static_cast<Pulser*>(b)->startRoutine(static_cast<Pulser*>(b)->Beat());
    for (Node* n : e.nodes())
        if (n->name() == "Slide") e.tweens().moveY(*n, 5, 2.0).setLoops(-1, true);
    for (int i = 0; i < 240; ++i) e.frame(kFrame);
    for (auto _ : state) e.frame(kFrame);
    state.counters["routines"] = double(e.routines().active());
    state.counters["tweens"] = double(e.tweens().active());
    state.counters["allocs_per_frame"] = allocationsPerFrame(e);
}
BENCHMARK(BM_SteadyRoutinesAndTweens)->Unit(benchmark::kMicrosecond);

// World poses asked for as a physics step and a layout ask for them: a chain of ten turned and scaled nodes
// whose root moves once a frame, every node's position, rotation and scale asked for three times after.
void BM_WorldTransformQueries(benchmark::State& state) {
    SceneCatalogue catalogue;
    Engine e(catalogue);
    e.log().setEcho(false);
    std::vector<Node*> chain;
    catalogue.add("Chain", [&](Engine& en) {
        Node* at = nullptr;
        for (int i = 0; i < 10; ++i) {
            at = en.createNode("Link", at);
            at->setLocalPosition({1, 0.5f, 0});
            at->setLocalEulerAngles({0, 0, 7});
            at->setLocalScale({1.1f, 0.9f, 1});
            chain.push_back(at);
        }
    });
    catalogue.setBuildList({"Chain"});
    e.loadNow("Chain");
    float x = 0;
    for (auto _ : state) {
        chain.front()->setLocalPosition({x += 0.01f, 0, 0});
        for (int pass = 0; pass < 3; ++pass)
            for (const Node* n : chain) {
                benchmark::DoNotOptimize(n->position());
                benchmark::DoNotOptimize(n->rotation());
                benchmark::DoNotOptimize(n->lossyScale());
            }
    }
}
BENCHMARK(BM_WorldTransformQueries)->Unit(benchmark::kNanosecond);

// A copy of a 50-node template with 25 behaviours whose references point inside it.
void BM_CopyTemplate(benchmark::State& state) {
    SceneCatalogue catalogue;
    Engine e(catalogue);
    catalogue.add("T", [](Engine& en) {
        Node* t = en.createTemplate("Wagon");
        std::vector<Node*> all = {t};
        for (int i = 1; i < 50; ++i) all.push_back(en.createNode("Part", all[size_t(i - 1) / 3]));
        for (int i = 0; i < 50; i += 2) all[size_t(i)]->add<Spinner>()->partner = all[size_t(49 - i)];
    });
    catalogue.setBuildList({"T"});
    e.loadNow("T");
    const Node& wagon = *e.findTemplate("Wagon");
    std::vector<Node*> made;
    made.reserve(256);
    for (auto _ : state) {
        made.push_back(e.instantiate(wagon));
        if (made.size() == 256) {
            state.PauseTiming();
            for (Node* n : made) e.destroy(n);
            e.frame(kFrame);
            made.clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CopyTemplate)->Unit(benchmark::kMicrosecond);

// About 200 nodes as a game scene has them: a camera, a canvas with buttons and labels, falling bodies with
// colliders, behaviours and tweens, played on the headless front end with the input router.
SceneCatalogue playCatalogue() {
    SceneCatalogue c;
    c.add("Play", [](Engine& e) {
        makeMainCamera(e, 5);
        Node* canvas = ui::makeCanvas(e, "Canvas");
        auto* counter = canvas->add<Spinner>();
        for (int i = 0; i < 20; ++i) {
            ui::Button* b =
                ui::makeButton(e, canvas, "Button", ui::at(-900 + 90.0f * float(i), 400, 80, 80), "", "B");
            b->onClickCall(*counter, "Nothing");
        }
        for (int i = 0; i < 20; ++i)
            ui::makeLabel(e, canvas, "Label", ui::at(-900 + 90.0f * float(i), 300, 80, 40), "0");
        Node* floor = e.createNode("Floor");
        floor->setPosition({0, -4.5f, 0});
        floor->add<BoxCollider2D>(Vec2{20, 0.5f});
        for (int i = 0; i < 60; ++i) {
            Node* n = e.createNode("Ball");
            n->setPosition({-6 + 0.2f * float(i), 2 + 0.1f * float(i % 7), 0});
            n->add<Body2D>();
            n->add<CircleCollider2D>(0.1f);
            e.createNode("Shine", n);
        }
        for (int i = 0; i < 20; ++i) {
            Node* n = e.createNode("Mover");
            n->add<Spinner>();
            n->add<Pulser>();
            e.tweens().moveX(*n, 3, 1.5).setLoops(-1, true);
        }
    });
    c.setBuildList({"Play"});
    return c;
}

void BM_HeadlessPlay(benchmark::State& state) {
    AppOptions options;
    options.headless = true;
    options.temporaryPrefs = true;
    options.echoLog = false;
    options.settingsFile = "/nonexistent/settings.ini";
    App app(playCatalogue(), options);
    app.start();
    for (Behaviour* b : app.engine().behaviours())
        if (auto* p = dynamic_cast<Pulser*>(b)) p->startRoutine(p->Beat());
    FrameDriver front(app);
    uint64_t frames = 0;
    for (auto _ : state) {
        // A tap now and then, through the same queue a real pointer uses.
        if (frames % 30 == 0) front.pointerDown({100, 940});
        if (frames % 30 == 1) front.pointerUp({100, 940});
        front.frame();
        ++frames;
    }
    state.counters["nodes"] = double(app.engine().nodes().size());
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(double(frames) * front.frameSeconds(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessPlay)->Unit(benchmark::kMicrosecond);

// Each scene of the app's own build list, played headless from its load.
void BM_HeadlessPlayAppScene(benchmark::State& state, const std::string& scene) {
    AppOptions options;
    options.headless = true;
    options.temporaryPrefs = true;
    options.echoLog = false;
    options.settingsFile = "/nonexistent/settings.ini";
    options.scene = scene;
    SceneCatalogue catalogue;
    buildCatalogue(catalogue);
    App app(std::move(catalogue), options);
    app.start();
    FrameDriver front(app);
    uint64_t frames = 0;
    for (auto _ : state) {
        front.frame();
        ++frames;
    }
    state.counters["nodes"] = double(app.engine().nodes().size());
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(double(frames) * front.frameSeconds(), benchmark::Counter::kIsRate);
}

// The multiplication game's play scene as a child plays it: Play pressed, then a launch every 4 s (a press
// of the Space key), so the swing, the flights, the landings, the copies and the questions all run. When the
// game is over, the next 4 s mark presses "play again" and the one after it Play.
void BM_HeadlessPlayMultiplication(benchmark::State& state) {
    AppOptions options;
    options.headless = true;
    options.temporaryPrefs = true;
    options.echoLog = false;
    options.settingsFile = "/nonexistent/settings.ini";
    options.scene = "MulLevel2";
    SceneCatalogue catalogue;
    buildCatalogue(catalogue);
    App app(std::move(catalogue), options);
    app.start();
    Engine& e = app.engine();
    FrameDriver front(app);
    const long every = front.framesFor(4.0);
    uint64_t frames = 0, launches = 0, games = 0;
    for (auto _ : state) {
        if (frames % uint64_t(every) == 0) {
            if (ui::Button* play = ui::findButton(e, "MulControllerScriptLvl2", "OnclickPlay")) {
                play->click();
                ++games;
            } else if (Node* again = e.find("RestartButton"); again && again->activeInScene()) {
                again->get<ui::Button>()->click();
            } else {
                front.key(Key::Space);
                ++launches;
            }
        }
        front.frame();
        ++frames;
    }
    state.counters["nodes"] = double(e.nodes().size());
    state.counters["launches"] = double(launches);
    state.counters["games"] = double(games);
    const uint64_t laidOut = e.system<ui::UiSystem>().nodesLaidOut();
    for (int i = 0; i < 600; ++i) front.frame();
    state.counters["ui_nodes_laid_out_per_frame"] =
        double(e.system<ui::UiSystem>().nodesLaidOut() - laidOut) / 600;
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(double(frames) * front.frameSeconds(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessPlayMultiplication)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    SceneCatalogue catalogue;
    buildCatalogue(catalogue);
    for (const std::string& scene : catalogue.buildList())
        benchmark::RegisterBenchmark(("BM_HeadlessPlayAppScene/" + scene).c_str(), BM_HeadlessPlayAppScene,
                                     scene)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
