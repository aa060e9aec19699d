// Tween and animator cost per frame: 1,000 tweens (each restarting itself when done, so tweens start and
// finish every frame) and 100 animators, with the heap allocations per frame after warm-up, which must be 0.
#include "Platform/Animation/AnimationSystem.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Core/Core.h"
#include "Platform/Tween/Tween.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace Platform;

namespace {

constexpr float FrameTime = 1.f / 60.f;

// Moves to and fro forever: each leg starts the next in its completion.
void StartLeg(Transform* transform, int leg) {
    float x = leg % 2 == 0 ? 10.f : 0.f;
    float duration = 0.25f + static_cast<float>(leg % 7) * 0.05f;
    Tween::Move(*transform, {x, 0, 0}, duration).SetEase(Ease::InOutCubic).OnComplete([transform, leg] {
        StartLeg(transform, leg + 1);
    });
}

void BM_TweenFrame1000(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<TweenSystem>();
    for (int i = 0; i < 1000; ++i)
        StartLeg(&engine.CreateObject("mover").transform(), i);
    for (int i = 0; i < 120; ++i)
        engine.Frame(FrameTime); // warm-up: every leg length has come round
    std::uint64_t frames = 0;
    std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        engine.Frame(FrameTime);
        ++frames;
    }
    std::uint64_t allocations = AllocationCounter::Count() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["tweens"] = static_cast<double>(engine.GetSystem<TweenSystem>()->PlayingCount());
}
BENCHMARK(BM_TweenFrame1000);

void BM_AnimatorFrame100(benchmark::State& state) {
    Engine engine;
    engine.AddSystem<TweenSystem>();
    engine.AddSystem<AnimationSystem>();
    int events = 0;
    for (int i = 0; i < 100; ++i) {
        GameObject& body = engine.CreateObject("runner");
        Transform* arm = &engine.CreateObject("arm", &body.transform()).transform();
        auto& animator = body.AddComponent<Animator>();
        animator.AddFloat("SpeedMultiplier", 1.f + static_cast<float>(i % 3));
        AnimationClip run;
        run.duration = 0.6f;
        run.pose = [arm](float t) { arm->SetLocalEulerAngles({40.f * std::sin(t * 2 * Math::Pi), 0, 0}); };
        run.events.push_back({0.5f, [&events] { ++events; }});
        animator.AddState("Run", std::move(run), "SpeedMultiplier");
    }
    for (int i = 0; i < 60; ++i)
        engine.Frame(FrameTime);
    std::uint64_t frames = 0;
    std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        engine.Frame(FrameTime);
        ++frames;
    }
    std::uint64_t allocations = AllocationCounter::Count() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    benchmark::DoNotOptimize(events);
}
BENCHMARK(BM_AnimatorFrame100);

} // namespace
