// BareStepComparison: times a game scene's headless frames against the bare Bullet step of the same
// bodies, in alternating rounds so that a machine busy with something else slows both alike and the
// ratio holds, and counts the heap allocations of the game frames. Reports frame_ms,
// bare_bullet_step_ms, their ratio frame_over_bare_step, and allocs_per_frame.
#pragma once

#include "BareBulletFarm.h"
#include "Platform/Core/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>

/// `scene` has Prepare() (untimed set-up before each frame) and Frame().
template <typename Scene>
void CompareWithBareStep(benchmark::State& state, Scene& scene, BareBulletFarm& bare) {
    for (int i = 0; i < 100; ++i)
        bare.Step();
    auto milliseconds = [](std::chrono::steady_clock::time_point since) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
    };
    std::uint64_t allocations = 0;
    double frameMilliseconds = 0, bareMilliseconds = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Prepare();
        state.ResumeTiming();
        std::uint64_t before = Platform::AllocationCounter::Count();
        auto start = std::chrono::steady_clock::now();
        scene.Frame();
        frameMilliseconds += milliseconds(start);
        allocations += Platform::AllocationCounter::Count() - before;
        start = std::chrono::steady_clock::now();
        bare.Step();
        bareMilliseconds += milliseconds(start);
        ++rounds;
    }
    double frame = frameMilliseconds / static_cast<double>(rounds);
    double step = bareMilliseconds / static_cast<double>(rounds);
    state.counters["frame_ms"] = frame;
    state.counters["bare_bullet_step_ms"] = step;
    state.counters["frame_over_bare_step"] = frame / step;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(rounds);
}
