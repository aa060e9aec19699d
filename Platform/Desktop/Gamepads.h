// Gamepads: the game controllers plugged in, opened as they arrive and closed as they leave. Gives
// the left stick to the pointer and the rumble motors to the haptics.
#pragma once

#include "Platform/Core/Math.h"

#include <SDL2/SDL.h>
#include <vector>

namespace Platform {

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Opens and closes controllers on their added and removed events.
    void HandleEvent(const SDL_Event& event);
    /// The left stick of the first controller that is pushed, each axis -1..1 with y up; the dead
    /// zone in the middle reads as zero.
    Vector2 LeftStick() const;
    /// Whether any open controller has rumble motors.
    bool CanRumble() const;
    /// Runs the rumble motors of every controller that has them (strengths 0..1).
    void Rumble(float lowFrequency, float highFrequency, int milliseconds);
    void CloseAll();

private:
    std::vector<SDL_GameController*> _controllers;
};

} // namespace Platform
