// Level switches: the shipped levels in their play order, each played for a few seconds and then left for
// the next one from inside a frame, as the next-level control does. Reports the slowest and the mean
// frame that switched (the old level torn down, the next built) and the first frame of the new level
// (every component's start), the slowest of either as switch_ms, and the heap allocations of each.
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/AllocationCounter.h"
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
#include <cstdint>
#include <memory>

namespace {

using namespace Platform;

/// Kept across loads: asks for the next level from inside the frame it is armed for.
class LevelSwitcher final : public Component {
public:
    bool armed = false;
    void Update() override {
        if (!armed) return;
        armed = false;
        Harvest::GameManager::ReloadScene(true);
    }
};

struct FrameCost {
    double milliseconds = 0;
    std::uint64_t allocations = 0;
};

class LevelSwitches {
public:
    LevelSwitches() {
        Harvest::GameManager::ResetForNewRun();
        _engine.AddSystem<InputSystem>(std::make_unique<ScriptedPointer>());
        _engine.AddSystem<AudioSystem>(std::make_unique<HeadlessAudioDevice>());
        _engine.AddSystem<HapticsSystem>(std::make_unique<HeadlessHapticDevice>());
        _engine.AddSystem<StoreSystem>();
        Harvest::InstallGameSystems(_engine);
        Harvest::GameContent content;
        content.levels =
            Harvest::LoadPlayOrder(HARVEST_CONTENT_DIR "/playorder.json", HARVEST_CONTENT_DIR "/levels");
        content.tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
        Harvest::GameScene::Register(_engine, content);
        GameObject& keeper = _engine.CreateObject("Level Switcher");
        keeper.DontDestroyOnLoad();
        _switcher = &keeper.AddComponent<LevelSwitcher>();
        _engine.LoadScene(Harvest::GameManager::SceneName);
        Play();
    }
    ~LevelSwitches() { Harvest::GameManager::ResetForNewRun(); }

    /// Starts play and lets the level run for a few seconds, so its pools and lists are in use.
    void Play() {
        Harvest::GameManager::OnStartGame();
        for (int i = 0; i < 180; ++i)
            Frame();
    }
    /// The frame that leaves for the next level, then the new level's first frame.
    std::pair<FrameCost, FrameCost> Switch() {
        _switcher->armed = true;
        FrameCost leaving = TimedFrame();
        FrameCost arriving = TimedFrame();
        return {leaving, arriving};
    }

private:
    void Frame() { _engine.Frame(1.f / 60.f); }
    FrameCost TimedFrame() {
        std::uint64_t before = AllocationCounter::Count();
        auto start = std::chrono::steady_clock::now();
        Frame();
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return {ms, AllocationCounter::Count() - before};
    }

    Engine _engine;
    LevelSwitcher* _switcher = nullptr;
};

void LevelSwitchFrames(benchmark::State& state) {
    auto game = std::make_unique<LevelSwitches>();
    double worstLeaving = 0, worstArriving = 0, sumLeaving = 0, sumArriving = 0;
    std::uint64_t allocationsLeaving = 0, allocationsArriving = 0;
    std::int64_t switches = 0;
    for (auto _ : state) {
        auto [leaving, arriving] = game->Switch();
        state.PauseTiming();
        game->Play();
        state.ResumeTiming();
        worstLeaving = std::max(worstLeaving, leaving.milliseconds);
        worstArriving = std::max(worstArriving, arriving.milliseconds);
        sumLeaving += leaving.milliseconds;
        sumArriving += arriving.milliseconds;
        allocationsLeaving += leaving.allocations;
        allocationsArriving += arriving.allocations;
        ++switches;
    }
    const auto n = static_cast<double>(switches);
    state.counters["switch_ms"] = std::max(worstLeaving, worstArriving);
    state.counters["leaving_frame_ms_max"] = worstLeaving;
    state.counters["leaving_frame_ms_mean"] = sumLeaving / n;
    state.counters["first_frame_ms_max"] = worstArriving;
    state.counters["first_frame_ms_mean"] = sumArriving / n;
    state.counters["leaving_frame_allocs"] = static_cast<double>(allocationsLeaving) / n;
    state.counters["first_frame_allocs"] = static_cast<double>(allocationsArriving) / n;
}
BENCHMARK(LevelSwitchFrames)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace
