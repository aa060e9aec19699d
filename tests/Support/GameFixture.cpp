/*
 * Builds an engine on headless devices for each test, steps it frame by frame and takes it down
 * again. Run state lives outside the engine, so it is reset both before the systems are installed
 * and after the engine is gone.
 */
#include "Support/GameFixture.h"

#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/GameSystems.h"
#include "Scripts/Core/PauseTracker.h"

GameFixture::GameFixture() : engine(std::make_unique<Platform::Engine>()) {
    Harvest::GameManager::ResetForNewRun();
    Harvest::PauseTracker::Install();
    Harvest::PauseTracker::ResetForNewRun();
    Platform::Random::Seed(1);
    auto pointer = std::make_unique<Platform::ScriptedPointer>();
    // Taken before the move, which leaves the unique_ptr null.
    _pointer = pointer.get();
    engine->AddSystem<Platform::InputSystem>(std::move(pointer));
    auto audio = std::make_unique<Platform::HeadlessAudioDevice>();
    _audio = audio.get();
    engine->AddSystem<Platform::AudioSystem>(std::move(audio));
    auto haptics = std::make_unique<Platform::HeadlessHapticDevice>(true);
    _haptics = haptics.get();
    engine->AddSystem<Platform::HapticsSystem>(std::move(haptics));
    engine->AddSystem<Platform::StoreSystem>();
    Harvest::InstallGameSystems(*engine);
}

GameFixture::~GameFixture() {
    // Destroyed first, so run state changed during teardown is reset too.
    engine.reset();
    Harvest::GameManager::ResetForNewRun();
}

void GameFixture::Step(int count, float deltaTime) {
    for (int i = 0; i < count; ++i)
        engine->Frame(deltaTime);
}

void GameFixture::StepSeconds(float seconds, float deltaTime) {
    // The small slack keeps rounding from costing an extra frame.
    double end = engine->GameTimePrecise() + seconds - 1e-6;
    while (engine->GameTimePrecise() < end)
        engine->Frame(deltaTime);
}
