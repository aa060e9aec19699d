// A scene with the tween system installed, stepped at 1/64 s so that the test durations are whole frames
// with no rounding; and a log listener that counts what the tween module reports.
#pragma once

#include "Platform/Core/Core.h"
#include "Platform/Tween/Tween.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class TweenTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.f / 64.f;

    TweenTest() {
        engine.AddSystem<Platform::TweenSystem>();
        _logId = Platform::Log::Subscribe([this](const std::string& message, const std::string&,
                                                 Platform::LogType) { log.push_back(message); });
    }
    ~TweenTest() override { Platform::Log::Unsubscribe(_logId); }

    /// Runs whole frames covering `seconds` of game time.
    void Run(float seconds) {
        int frames = static_cast<int>(seconds / Frame + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine.Frame(Frame);
    }
    Platform::Transform& MakeTransform(const char* name = "target") {
        return engine.CreateObject(name).transform();
    }

    Platform::Engine engine;
    std::vector<std::string> log;

private:
    int _logId = 0;
};
