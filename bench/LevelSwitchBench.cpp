// Level switches: the shipped levels in their play order, each played for a few seconds and then left for
// the next one from inside a frame, as the next-level control does. A switch spans two frames: the one
// that leaves (the old level torn down, the next built) and the new level's first (every component's
// start). After a few switches as warm-up, as a player has made by then, each switch's slower frame is
// the frame the player meets: switch_ms is the slowest of them and switch_ms_median their median, beside
// the slowest and median of each of the two frames and their heap allocations. bench.sh runs it in a
// process of its own: a player's process never holds the heap that the ten-times level builds leave.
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
#include <vector>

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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) * 0.5;
}

void LevelSwitchFrames(benchmark::State& state) {
    constexpr int WarmUpSwitches = 3;
    auto game = std::make_unique<LevelSwitches>();
    for (int i = 0; i < WarmUpSwitches; ++i) {
        game->Switch();
        game->Play();
    }
    std::vector<double> leavingMs, arrivingMs, switchMs;
    std::uint64_t allocationsLeaving = 0, allocationsArriving = 0;
    for (auto _ : state) {
        auto [leaving, arriving] = game->Switch();
        state.PauseTiming();
        game->Play();
        state.ResumeTiming();
        leavingMs.push_back(leaving.milliseconds);
        arrivingMs.push_back(arriving.milliseconds);
        switchMs.push_back(std::max(leaving.milliseconds, arriving.milliseconds));
        allocationsLeaving += leaving.allocations;
        allocationsArriving += arriving.allocations;
    }
    const auto n = static_cast<double>(switchMs.size());
    state.counters["switch_ms"] = *std::max_element(switchMs.begin(), switchMs.end());
    state.counters["switch_ms_median"] = Median(switchMs);
    state.counters["leaving_frame_ms_max"] = *std::max_element(leavingMs.begin(), leavingMs.end());
    state.counters["leaving_frame_ms_median"] = Median(leavingMs);
    state.counters["first_frame_ms_max"] = *std::max_element(arrivingMs.begin(), arrivingMs.end());
    state.counters["first_frame_ms_median"] = Median(arrivingMs);
    state.counters["leaving_frame_allocs"] = static_cast<double>(allocationsLeaving) / n;
    state.counters["first_frame_allocs"] = static_cast<double>(allocationsArriving) / n;
}
BENCHMARK(LevelSwitchFrames)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace
