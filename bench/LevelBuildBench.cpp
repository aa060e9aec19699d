// Building the shipped level before its first frame (the scene's objects, their creation and their
// start), at its own size and with ten times its content: building must grow no faster than what it
// builds, so the ratio stays at most 10. Beside them, a level as big as a level file may make it (the
// most crops and slimes, and ten times the shipped lands), which must build within two seconds.
#include "LevelCopies.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Store/StoreSystem.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Scene/GameScene.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using namespace Platform;

Harvest::GameContent ShippedLevelTimes(int copies) {
    Harvest::GameContent content;
    content.levels = Harvest::LoadLevelFile(HARVEST_CONTENT_DIR "/levels/meadow.json");
    content.tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
    content.levels.levels = {HarvestBench::LaidOutInCopies(content.levels.levels.front(), copies)};
    return content;
}

// Ten times the shipped level, filled up to the most crops and slimes a level may hold.
Harvest::GameContent LevelAtTheLimits() {
    Harvest::GameContent content = ShippedLevelTimes(10);
    Harvest::LevelLayout& level = content.levels.levels.front();
    int crops = 0;
    for (Harvest::Item kind : Harvest::ProduceItems)
        crops += level.TotalCropCount(kind);
    constexpr int Columns = 150;
    const int rows = (Harvest::MaxCropsPerLevel - crops) / Columns;
    level.fields.push_back({Harvest::Item::Wheat, {-110, 0, -110}, Columns, rows, 1.5f, 1.5f});
    const Harvest::EnemyPlacement slime = level.enemies.front();
    while (level.enemies.size() < Harvest::MaxSlimesPerLevel) {
        Harvest::EnemyPlacement more = slime;
        const float i = static_cast<float>(level.enemies.size());
        more.position = {-150 + std::fmod(i * 7.f, 300.f), 0, -100 + std::fmod(i * 3.f, 200.f)};
        more.landscapeKey.clear();
        level.enemies.push_back(more);
    }
    return content;
}

/// Milliseconds from loading scene "Game" to the end of its first frame.
double BuildMilliseconds(const Harvest::GameContent& content) {
    Harvest::GameManager::ResetForNewRun();
    double milliseconds = 0;
    {
        Engine engine;
        engine.AddSystem<InputSystem>(std::make_unique<ScriptedPointer>());
        engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
        engine.AddSystem<HapticsSystem>(std::make_unique<HeadlessHapticDevice>());
        engine.AddSystem<StoreSystem>();
        Harvest::InstallGameSystems(engine);
        Harvest::GameScene::Register(engine, content);
        auto start = std::chrono::steady_clock::now();
        engine.LoadScene(Harvest::GameManager::SceneName);
        engine.Frame(1.f / 60.f);
        milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    Harvest::GameManager::ResetForNewRun();
    return milliseconds;
}

void LevelBuildAtTenTimesTheShippedLevel(benchmark::State& state) {
    const Harvest::GameContent shipped = ShippedLevelTimes(1);
    const Harvest::GameContent scaled = ShippedLevelTimes(10);
    // The quickest of a few alternating rounds: a machine busy with something else slows both alike,
    // and the quickest round is the one it disturbed least.
    constexpr int Rounds = 5;
    double base = std::numeric_limits<double>::max(), big = base;
    for (auto _ : state)
        for (int round = 0; round < Rounds; ++round) {
            base = std::min(base, BuildMilliseconds(shipped));
            big = std::min(big, BuildMilliseconds(scaled));
        }
    state.counters["build_ms"] = base;
    state.counters["build_ms_scale10"] = big;
    state.counters["build_scale10_ratio"] = big / base;
}
BENCHMARK(LevelBuildAtTenTimesTheShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

void LevelBuildAtTheContentLimits(benchmark::State& state) {
    const Harvest::GameContent limits = LevelAtTheLimits();
    double quickest = std::numeric_limits<double>::max();
    for (auto _ : state)
        for (int round = 0; round < 3; ++round)
            quickest = std::min(quickest, BuildMilliseconds(limits));
    state.counters["build_ms_at_limits"] = quickest;
}
BENCHMARK(LevelBuildAtTheContentLimits)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
