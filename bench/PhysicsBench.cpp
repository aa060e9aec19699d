// Physics benchmark: one fixed step of a busy farm (2,000 crop triggers, 200 walking capsule bodies, 300
// flying trigger drops on flat ground), with the heap allocations per step after warm-up, and the cost
// of the same step with every count ten times larger on a field ten times the area (the same density),
// as a ratio (linear growth gives 10), beside the same ratios of bare Bullet stepping the same walkers, with
// its own broadphase and with the game's.
#include "BareBulletWalkers.h"
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Physics/FarmScenario.h"
#include "Platform/Physics/Internal/GridBroadphase.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <memory>

namespace {

using namespace Platform;

/// Rounds of alternating steps each ratio is taken over.
constexpr int Rounds = 40;

/// Milliseconds of wall time of `count` steps of `stepper`.
template <typename Stepper> double TimeSteps(Stepper& stepper, int count) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        stepper.Step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class Farm {
public:
    explicit Farm(int scale) {
        _engine.MakeCurrent();
        PhysicsSettings settings;
        settings.contactPoolSize = 4096 * scale;
        _world = &_engine.AddSystem<PhysicsWorld>(settings);
        PhysicsTest::FarmScenario::Scaled(scale).Build(_engine);
        // Five seconds of play: bodies settle on the ground, pools and buffers reach their size.
        for (int i = 0; i < 250; ++i)
            Step();
    }
    void Step() {
        _engine.MakeCurrent();
        _engine.Frame(Engine::FixedDeltaTime);
    }
    const PhysicsWorld& World() const { return *_world; }

private:
    Engine _engine;
    PhysicsWorld* _world;
};

/// How much longer a step of bare Bullet on ten times the walkers takes than on one time, timed as the
/// farm's two ratios are: runs of hot small steps against single big ones, and single steps in turn.
struct BareRatios {
    double hot = 0;
    double inTurn = 0;
};

/// `broadphase()` makes each world's broadphase.
template <typename MakeBroadphase> BareRatios BareWalkersRatios(MakeBroadphase&& broadphase) {
    const PhysicsTest::FarmScenario small = PhysicsTest::FarmScenario::Scaled(1),
                                    big = PhysicsTest::FarmScenario::Scaled(10);
    BareBulletWalkers bareSmall(small.walkers, small.HalfField(), broadphase()),
        bareBig(big.walkers, big.HalfField(), broadphase());
    for (int i = 0; i < 250; ++i) {
        bareSmall.Step();
        bareBig.Step();
    }
    double base = 0, scaled = 0, baseInTurn = 0, scaledInTurn = 0;
    for (int round = 0; round < Rounds; ++round) {
        bareSmall.Step();
        base += TimeSteps(bareSmall, 10) / 10;
        scaled += TimeSteps(bareBig, 1);
        baseInTurn += TimeSteps(bareSmall, 1);
        scaledInTurn += TimeSteps(bareBig, 1);
    }
    return {scaled / base, scaledInTurn / baseInTurn};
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

    // The ratios compare like with like: both farms stepped in alternating rounds, so a machine busy
    // with something else slows both alike. The first ratio times runs of steps of the small farm after
    // one untimed step, with its data hot in the caches; the second times single steps taken in turn with
    // the large farm's, each after the other farm's step, as a frame's other work leaves the caches.
    auto large = std::make_unique<Farm>(10);
    double base = 0, scaled = 0, baseInTurn = 0, scaledInTurn = 0;
    for (int round = 0; round < Rounds; ++round) {
        farm->Step();
        base += TimeSteps(*farm, 10) / 10;
        scaled += TimeSteps(*large, 1);
        baseInTurn += TimeSteps(*farm, 1);
        scaledInTurn += TimeSteps(*large, 1);
    }
    state.counters["step_ms"] = base / Rounds;
    state.counters["step_ms_scale10"] = scaled / Rounds;
    state.counters["scale10_ratio"] = scaled / base;
    state.counters["scale10_ratio_in_turn"] = scaledInTurn / baseInTurn;

    // Bullet alone on the walkers, timed both ways: with its own broadphase, and with the game's.
    large.reset();
    const BareRatios bare = BareWalkersRatios([] { return std::make_unique<btDbvtBroadphase>(); });
    state.counters["bare_walkers_scale10_ratio"] = bare.hot;
    state.counters["bare_walkers_scale10_ratio_in_turn"] = bare.inTurn;
    // The goal reads off this one: the game's growth timed in turn over bare Bullet's, at most 1.1.
    state.counters["scale10_ratio_in_turn_over_bare"] = (scaledInTurn / baseInTurn) / bare.inTurn;
    const BareRatios grids = BareWalkersRatios(
        [] { return std::make_unique<PhysicsDetail::GridBroadphase>(PhysicsDetail::GridCells::WorldCell); });
    state.counters["bare_walkers_game_broadphase_scale10_ratio"] = grids.hot;
    state.counters["bare_walkers_game_broadphase_scale10_ratio_in_turn"] = grids.inTurn;
}

} // namespace

BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond)->Iterations(1000);
