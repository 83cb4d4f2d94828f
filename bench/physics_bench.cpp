// One fixed physics step of a scene the size of the busiest game: 200 dynamic circles poured into a
// container built of 200 static boxes (400 colliders), while they fall and tumble, and once they have
// settled into a pile.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/engine.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"

namespace {

using namespace eng;

constexpr double kStep = Time::kFixedStep;

struct Pile {
    SceneCatalogue catalogue;
    Engine engine{catalogue};
    Physics2D& physics = engine.system<Physics2D>();

    Pile() {
        physics.configure({.unitsPerMetre = 100});
        auto box = [&](Vec2 at) {
            Node* n = engine.createNode("Wall");
            n->setPosition({at.x, at.y, 0});
            n->add<BoxCollider2D>(Vec2{10, 10});
        };
        for (int i = 0; i < 40; ++i) box({-195 + 10.0f * float(i), -5});  // the floor, 400 wide
        for (int i = 0; i < 80; ++i) {                                    // the walls, 800 high
            box({-205, 5 + 10.0f * float(i)});
            box({205, 5 + 10.0f * float(i)});
        }
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 20; ++col) {
                Node* n = engine.createNode("Ball");
                // Every other row shifted, so the balls tumble instead of stacking in columns.
                n->setPosition({-180 + 19.0f * float(col) + (row % 2) * 6.0f, 120 + 20.0f * float(row), 0});
                n->add<Body2D>();
                n->add<CircleCollider2D>(8.0f)->setRestitution(0.2f);
            }
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += kStep) physics.fixedStep(kStep);
    }
};

// While the balls pour in: the first two seconds after they reach the floor, built afresh as needed.
void BM_PhysicsStepPouring(benchmark::State& state) {
    auto pile = std::make_unique<Pile>();
    pile->run(0.3);
    int steps = 0;
    for (auto _ : state) {
        if (++steps > 100) {
            state.PauseTiming();
            pile = std::make_unique<Pile>();
            pile->run(0.3);
            steps = 1;
            state.ResumeTiming();
        }
        pile->physics.fixedStep(kStep);
    }
    state.counters["bodies"] = double(pile->physics.bodyCount());
}
BENCHMARK(BM_PhysicsStepPouring)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepSettled(benchmark::State& state) {
    Pile pile;
    pile.run(10);
    for (auto _ : state) pile.physics.fixedStep(kStep);
}
BENCHMARK(BM_PhysicsStepSettled)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
