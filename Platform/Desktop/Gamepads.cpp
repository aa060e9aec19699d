/*
 * Keeps a list of open game controllers in step with SDL's device events, and reads sticks and
 * drives rumble through it. HandleEvent has to see the device events, since nothing else adds
 * controllers. The list owns one SDL reference for each entry, given back on removal or by
 * CloseAll.
 */
#include "Platform/Desktop/Gamepads.h"

#include "Platform/Core/Log.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
constexpr float DeadZone = 0.25f;

Uint16 Strength(float value) {
    // Clamping comes first because converting an out-of-range float to Uint16 is undefined. A
    // strength of 0.5 becomes 32767.
    return static_cast<Uint16>(std::clamp(value, 0.f, 1.f) * 65535.f);
}
} // namespace

Gamepads::~Gamepads() {
    CloseAll();
}

// Clearing the list makes a second call harmless, which the destructor relies on after an explicit
// close.
void Gamepads::CloseAll() {
    for (SDL_GameController* c : _controllers)
        SDL_GameControllerClose(c);
    _controllers.clear();
}

// `which` is a device index in an added event but an instance id in a removed one, hence the two
// different lookups.
void Gamepads::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (!controller) {
            Log::Warning(std::string("Cannot open the game controller: ") + SDL_GetError());
            return;
        }
        if (std::find(_controllers.begin(), _controllers.end(), controller) == _controllers.end())
            _controllers.push_back(controller);
        else
            SDL_GameControllerClose(controller); // opened twice: drop the extra reference
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which);
        auto it = std::find(_controllers.begin(), _controllers.end(), controller);
        if (controller && it != _controllers.end()) {
            SDL_GameControllerClose(controller);
            _controllers.erase(it);
        }
    }
}

// SDL's vertical axis grows downwards, so y is negated. Controllers are tried in the order they
// were opened.
Vector2 Gamepads::LeftStick() const {
    for (SDL_GameController* c : _controllers) {
        Vector2 stick{SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX) / 32767.f,
                      -SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY) / 32767.f};
        float length = glm::length(stick);
        // This also skips a length of zero, which the division below could not take.
        if (length <= DeadZone) continue;
        // Rescale past the dead zone so the stick still reaches every strength smoothly.
        float strength = std::min((length - DeadZone) / (1.f - DeadZone), 1.f);
        // A length of 0.625 gives (0.625 - 0.25) / 0.75 = 0.5 in the same direction. Diagonals
        // longer than 1 are held at 1.
        return stick / length * strength;
    }
    return {0, 0};
}

bool Gamepads::CanRumble() const {
    for (SDL_GameController* c : _controllers)
        if (SDL_GameControllerHasRumble(c)) return true;
    return false;
}

// A negative duration becomes 0; cast directly to Uint32 it would wrap to a huge one.
void Gamepads::Rumble(float lowFrequency, float highFrequency, int milliseconds) {
    for (SDL_GameController* c : _controllers)
        if (SDL_GameControllerHasRumble(c))
            SDL_GameControllerRumble(c, Strength(lowFrequency), Strength(highFrequency),
                                     static_cast<Uint32>(std::max(milliseconds, 0)));
}

} // namespace Platform
