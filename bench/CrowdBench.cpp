// A crowd round one spot: the shipped meadow with 200, then 2,000 slimes posted as tightly as a level may
// post them, shoulder to shoulder in rows round one point away from the farmer. Reports each crowd's headless
// frame once it has settled and the most heap it held, the crowds' own shares of both (the level without
// slimes taken off) as ratios of the large crowd over the small one (linear growth gives 10), and the heap
// allocations per frame after warm-up.
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Store/StoreSystem.h"
#include "Scripts/Core/Content/SlimePosts.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Scene/GameScene.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <malloc.h>
#include <memory>

namespace {

using namespace Platform;

/// Bytes the heap holds in use now.
double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

/// `slimes` slimes round one point, in rows offset by half a place (each slime touches six neighbours), as
/// close as the level check lets the largest two of them stand; the level check passes them.
Harvest::GameContent CrowdContent(int slimes) {
    Harvest::GameContent content;
    content.levels = Harvest::LoadLevelFile(HARVEST_CONTENT_DIR "/levels/meadow.json");
    content.tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
    Harvest::LevelLayout& level = content.levels.levels.front();
    level.enemies.clear();
    const Harvest::EnemyTuning& enemies = content.tuning.enemies;
    const float spacing = 2 * std::max(enemies.Of(Harvest::SlimeKind::Small).BodyRadius(),
                                       enemies.Of(Harvest::SlimeKind::Medium).BodyRadius());
    const float rowSpacing = spacing * std::sqrt(3.f) / 2;
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(slimes))));
    for (int i = 0; i < slimes; ++i) {
        Harvest::EnemyPlacement slime;
        slime.kind = i % 3 == 0 ? Harvest::SlimeKind::Medium : Harvest::SlimeKind::Small;
        const int row = i / columns;
        const float across =
            (static_cast<float>(i % columns - columns / 2) + 0.5f * static_cast<float>(row % 2)) * spacing;
        const float along = static_cast<float>(row - columns / 2) * rowSpacing;
        slime.position = {-15 + across, 0, 20 + along};
        level.enemies.push_back(slime);
    }
    Harvest::CheckSlimePosts(content.levels, enemies);
    return content;
}

struct CrowdFigures {
    double frameMilliseconds = 0;
    double heapMegabytes = 0;
    double allocationsPerFrame = 0;
};

/// Builds the crowd's level, lets it settle, then times `frames` frames.
CrowdFigures MeasureCrowd(int slimes, int frames) {
    const double heapBefore = HeapMegabytes();
    CrowdFigures figures;
    {
        Harvest::GameManager::ResetForNewRun();
        Engine engine;
        engine.AddSystem<InputSystem>(std::make_unique<ScriptedPointer>());
        engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
        engine.AddSystem<HapticsSystem>(std::make_unique<HeadlessHapticDevice>());
        engine.AddSystem<StoreSystem>();
        Harvest::InstallGameSystems(engine);
        Harvest::GameScene::Register(engine, CrowdContent(slimes));
        engine.LoadScene(Harvest::GameManager::SceneName);
        Harvest::GameManager::OnStartGame();
        // Five seconds: the pile pushes itself apart and comes to rest.
        double heapPeak = 0;
        for (int i = 0; i < 300; ++i) {
            engine.Frame(1.f / 60.f);
            // Reading the heap's size walks it, so it is read only now and then, most often early on,
            // when the pile is pushing itself apart.
            if (i < 30 || i % 10 == 0) heapPeak = std::max(heapPeak, HeapMegabytes());
        }
        std::uint64_t allocationsBefore = AllocationCounter::Count();
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i)
            engine.Frame(1.f / 60.f);
        figures.frameMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
            frames;
        figures.allocationsPerFrame =
            static_cast<double>(AllocationCounter::Count() - allocationsBefore) / static_cast<double>(frames);
        figures.heapMegabytes = std::max(heapPeak, HeapMegabytes()) - heapBefore;
    }
    Harvest::GameManager::ResetForNewRun();
    return figures;
}

void CrowdOnOneSpot(benchmark::State& state) {
    CrowdFigures none, small, large;
    for (auto _ : state) {
        none = MeasureCrowd(0, 120);
        small = MeasureCrowd(200, 120);
        large = MeasureCrowd(2000, 120);
    }
    state.counters["frame_ms_0"] = none.frameMilliseconds;
    state.counters["frame_ms_200"] = small.frameMilliseconds;
    state.counters["frame_ms_2000"] = large.frameMilliseconds;
    state.counters["heap_mb_200"] = small.heapMegabytes;
    state.counters["heap_mb_2000"] = large.heapMegabytes;
    // The crowd's own share: what the level costs without slimes taken off both.
    state.counters["crowd_frame_ratio"] = (large.frameMilliseconds - none.frameMilliseconds) /
                                          (small.frameMilliseconds - none.frameMilliseconds);
    state.counters["crowd_heap_ratio"] =
        (large.heapMegabytes - none.heapMegabytes) / (small.heapMegabytes - none.heapMegabytes);
    state.counters["allocs_per_frame_2000"] = large.allocationsPerFrame;
}
BENCHMARK(CrowdOnOneSpot)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
