// GameFixture: an engine with the headless devices and an in-memory progress store, stepped with a
// fixed frame time, with the pointer injectable. Every game test starts from a fresh run.
#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Core.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/ScriptedPointer.h"
#include "Platform/Store/StoreSystem.h"

#include <gtest/gtest.h>
#include <memory>

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    /// Runs `count` frames of `deltaTime` seconds each.
    void Step(int count = 1, float deltaTime = 1.f / 60.f);
    /// Runs frames until `seconds` of game time have passed.
    void StepSeconds(float seconds, float deltaTime = 1.f / 60.f);

    Platform::ScriptedPointer& Pointer() { return *_pointer; }
    Platform::KeyValueStore& Store() { return engine->GetSystem<Platform::StoreSystem>()->Store(); }
    Platform::HeadlessAudioDevice& Audio() { return *_audio; }
    Platform::HeadlessHapticDevice& HapticDevice() { return *_haptics; }

    std::unique_ptr<Platform::Engine> engine;

private:
    Platform::ScriptedPointer* _pointer = nullptr;
    Platform::HeadlessAudioDevice* _audio = nullptr;
    Platform::HeadlessHapticDevice* _haptics = nullptr;
};
