// Benchmarks of the game spine: raising an event, and a whole headless frame of the shipped level.
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/AllocationCounter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Store/StoreSystem.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Scene/GameScene.h"

#include <benchmark/benchmark.h>

namespace {

// Adds up what it receives, so each delivery has an effect that can be kept observable.
struct Receiver {
    int total = 0;
    void OnGold(int amount) { total += amount; }
};

void EventRaiseWithEightSubscribers(benchmark::State& state) {
    Platform::Event<int> event;
    Receiver receivers[8];
    // By reference, because the event is given the receiver's address and a loop copy would be
    // gone after its turn.
    for (auto& r : receivers)
        event.Subscribe(&r, &Receiver::OnGold);
    // One raise before the count is read keeps first-use allocations out of the result.
    event.Raise(1);
    std::uint64_t before = Platform::AllocationCounter::Count();
    std::uint64_t raises = 0;
    for (auto _ : state) {
        event.Raise(1);
        ++raises;
    }
    // Divided as doubles so that rare allocations still show: 5 over 1000 raises gives 0.005, not
    // 0.
    state.counters["allocs_per_raise"] =
        static_cast<double>(Platform::AllocationCounter::Count() - before) / static_cast<double>(raises);
    benchmark::DoNotOptimize(receivers[0].total);
}
BENCHMARK(EventRaiseWithEightSubscribers);

// Systems are added and the scene registered before it is loaded, and the game is started only
// after that. The manager's state is static and outlives the engine, hence a reset at both ends.
void HeadlessFrameOfTheShippedLevel(benchmark::State& state) {
    Harvest::GameManager::ResetForNewRun();
    Platform::Engine engine;
    engine.AddSystem<Platform::InputSystem>(std::make_unique<Platform::ScriptedPointer>());
    engine.AddSystem<Platform::AudioSystem>(std::make_unique<Platform::HeadlessAudioDevice>());
    engine.AddSystem<Platform::HapticsSystem>(std::make_unique<Platform::HeadlessHapticDevice>());
    engine.AddSystem<Platform::StoreSystem>();
    Harvest::InstallGameSystems(engine);
    Harvest::GameContent content;
    content.levels = Harvest::LoadLevelFile(HARVEST_CONTENT_DIR "/levels/meadow.json");
    content.tuning = Harvest::LoadTuningFile(HARVEST_CONTENT_DIR "/tuning.json");
    Harvest::GameScene::Register(engine, content);
    engine.LoadScene(Harvest::GameManager::SceneName);
    Harvest::GameManager::OnStartGame();
    // Two seconds of game time pass before counting, so start-up allocations stay out of the
    // per-frame figure.
    for (int i = 0; i < 120; ++i)
        engine.Frame(1.f / 60.f); // warm-up
    std::uint64_t before = Platform::AllocationCounter::Count();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        // The fixed step makes game time depend on the number of frames, not on the machine's
        // speed.
        engine.Frame(1.f / 60.f);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(Platform::AllocationCounter::Count() - before) / static_cast<double>(frames);
    Harvest::GameManager::ResetForNewRun();
}
BENCHMARK(HeadlessFrameOfTheShippedLevel);

} // namespace
