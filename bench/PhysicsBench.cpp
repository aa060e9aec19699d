// Physics benchmark: one fixed step of a busy farm (2,000 crop triggers, 200 walking capsule bodies, 300
// flying trigger drops on flat ground), with the heap allocations per step after warm-up and the cost
// of the same step with every count ten times larger, as a ratio (linear growth gives 10).
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Physics/FarmScenario.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <memory>

namespace {

using namespace Platform;

class Farm {
public:
    explicit Farm(int scale) {
        PhysicsSettings settings;
        settings.contactPoolSize = 4096 * scale;
        _world = &_engine.AddSystem<PhysicsWorld>(settings);
        PhysicsTest::FarmScenario::Scaled(scale).Build(_engine);
        // Five seconds of play: bodies settle on the ground, pools and buffers reach their size.
        for (int i = 0; i < 250; ++i)
            Step();
    }
    void Step() { _engine.Frame(Engine::FixedDeltaTime); }
    const PhysicsWorld& World() const { return *_world; }

private:
    Engine _engine;
    PhysicsWorld* _world;
};

double MeanStepMilliseconds(Farm& farm, int steps) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i)
        farm.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           steps;
}

void BM_PhysicsFixedStep(benchmark::State& state) {
    auto farm = std::make_unique<Farm>(1);
    std::uint64_t allocations = 0;
    double physicsMilliseconds = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        std::uint64_t before = AllocationCounter::Count();
        farm->Step();
        allocations += AllocationCounter::Count() - before;
        physicsMilliseconds += farm->World().LastStepMilliseconds();
        ++steps;
    }
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
    state.counters["physics_ms_per_step"] = physicsMilliseconds / static_cast<double>(steps);

    // The ratio compares like with like: both farms timed the same way, one after the other.
    double base = MeanStepMilliseconds(*farm, 200);
    farm.reset();
    auto large = std::make_unique<Farm>(10);
    double scaled = MeanStepMilliseconds(*large, 100);
    state.counters["step_ms"] = base;
    state.counters["step_ms_scale10"] = scaled;
    state.counters["scale10_ratio"] = scaled / base;
}

} // namespace

BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond)->Iterations(1000);
