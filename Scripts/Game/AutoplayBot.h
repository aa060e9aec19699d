// AutoplayBot: plays the game the way a person would, through the pointer only. It taps the start
// control once the main menu takes touches, then wanders the level like a finger on a joystick:
// touch down, drag toward a point of interest, lift now and then, pick another point.
// It draws from its own seeded generator, so the game's random sequence is the same with or without it.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Input/ScriptedPointer.h"

#include <cstdint>
#include <random>

namespace Harvest {

class AutoplayBot {
public:
    /// `groundSize` is the level's width (x) and depth (z), centred on the origin.
    AutoplayBot(std::uint32_t seed, Platform::Vector2 groundSize);

    /// Decides this frame's pointer input; call once before every engine frame.
    void Step(Platform::ScriptedPointer& pointer);

private:
    enum class Phase { WaitForMenu, Wander };

    Platform::Vector3 PickTarget();
    float Uniform(float min, float max);

    std::mt19937 _random;
    Platform::Vector2 _groundSize;
    Phase _phase = Phase::WaitForMenu;
    int _frame = 0;
    bool _down = false;
    int _holdFrames = 0;
    int _restFrames = 0;
    int _panelFrames = 0;
    Platform::Vector2 _touchPoint{0};
    Platform::Vector3 _target{0};
};

} // namespace Harvest
