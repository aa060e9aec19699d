// Whole headless frames (logic, physics, UI) of the shipped level and of a stress level ten times its
// size, and of the shipped level beside the bare Bullet step of its bodies. The stress level is the
// shipped one with its starting fields and its slimes laid out ten times, the copies a ground's depth
// apart along z on a ground deep enough for all of them: ten times the crops, the slimes and (as the drop
// pools are sized from the crops) the drops, at the same density.
#include "BareStepComparison.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Store/StoreSystem.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Scene/GameScene.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using namespace Platform;

Harvest::GameContent LevelContent(int copies) {
    Harvest::GameContent content;
    content.levels = Harvest::LoadLevelFile(HARVEST_CONTENT_DIR "/levels/meadow.json");
    content.tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
    content.levels.levels.resize(1);
    Harvest::LevelLayout& level = content.levels.levels.front();
    const auto fields = level.fields;
    const auto enemies = level.enemies;
    const float depth = level.groundSize.y;
    float farthest = 0;
    for (int copy = 1; copy < copies; ++copy) {
        // Copies go alternately ahead of and behind the original: +1, -1, +2, -2, ... depths away.
        float offset = depth * static_cast<float>((copy + 1) / 2) * (copy % 2 ? 1.f : -1.f);
        farthest = std::max(farthest, std::abs(offset));
        for (Harvest::CropField field : fields) {
            field.position.z += offset;
            level.fields.push_back(field);
        }
        for (Harvest::EnemyPlacement enemy : enemies) {
            enemy.position.z += offset;
            level.enemies.push_back(enemy);
        }
    }
    level.groundSize.y = depth + 2 * farthest;
    return content;
}

/// A headless game of the shipped level laid out `copies` times, started, with the farmer standing.
class LevelRun {
public:
    explicit LevelRun(int copies) {
        Harvest::GameManager::ResetForNewRun();
        _engine.AddSystem<InputSystem>(std::make_unique<ScriptedPointer>());
        _engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
        _engine.AddSystem<HapticsSystem>(std::make_unique<HeadlessHapticDevice>());
        _engine.AddSystem<StoreSystem>();
        Harvest::InstallGameSystems(_engine);
        Harvest::GameScene::Register(_engine, LevelContent(copies));
        _engine.LoadScene(Harvest::GameManager::SceneName);
        Harvest::GameManager::OnStartGame();
        for (int i = 0; i < 120; ++i)
            Frame(); // warm-up
    }
    ~LevelRun() { Harvest::GameManager::ResetForNewRun(); }
    void Prepare() {}
    void Frame() { _engine.Frame(1.f / 60.f); }
    /// Milliseconds of wall time per frame over `frames` frames.
    double Time(int frames) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i)
            Frame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
               frames;
    }

private:
    Engine _engine;
};

void HeadlessFrameOfTheShippedLevelAgainstTheBareStep(benchmark::State& state) {
    auto run = std::make_unique<LevelRun>(1);
    // The shipped level's bodies: its 84 crops of the starting land and its 9 slimes.
    BareBulletFarm bare({.crops = 84, .chasers = 9}, 2.2f);
    CompareWithBareStep(state, *run, bare);
    state.counters["shipped_frame_over_bare_step"] = state.counters["frame_over_bare_step"];
}
BENCHMARK(HeadlessFrameOfTheShippedLevelAgainstTheBareStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void HeadlessFrameAtTenTimesTheShippedLevel(benchmark::State& state) {
    // The game keeps class-level state, so the two levels run one after the other, in alternating rounds
    // so that a machine busy with something else slows both alike.
    constexpr int Rounds = 3;
    double base = 0, scaled = 0;
    for (auto _ : state)
        for (int round = 0; round < Rounds; ++round) {
            base += LevelRun(1).Time(300);
            scaled += LevelRun(10).Time(60);
        }
    state.counters["frame_ms"] = base / Rounds;
    state.counters["frame_ms_scale10"] = scaled / Rounds;
    state.counters["frame_scale10_ratio"] = scaled / base;
}
BENCHMARK(HeadlessFrameAtTenTimesTheShippedLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
