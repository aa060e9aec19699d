// TuningContent: the game's tuning values (Content/tuning.json): speeds, times, framings, colours.
// Read and range-checked once at start-up.
#pragma once

#include "Platform/Core/Math.h"

#include <string>

namespace Harvest {

struct PlayerTuning {
    float movementSpeed = 9.f;
    float rotationSpeed = 10.f;
    float maxHealth = 100.f;
    float needTimeForMakeAction = 1.f;
    float indicateTransparency = 0.6f;
    float hitEffectDuration = 0.1f;
    Platform::Color bodyColor = Platform::Color::Hex(0x3f7fd9);
    Platform::Color hitColor = Platform::Color::Hex(0xff4040);
};

struct CameraTuning {
    Platform::Vector3 followOffset{0, 20, -15};
    Platform::Vector3 followRotation{52, 0, 0};
    float followSpeed = 5.f;
    Platform::Vector3 pausedFollowOffset{0, 9, -9};
    Platform::Vector3 pausedFollowRotation{40, 0, 0};
    float pausedFollowSpeed = 3.f;
    float fieldOfView = 45.f;
};

struct UITuning {
    float fadeTime = 0.25f;
};

struct Tuning {
    PlayerTuning player;
    CameraTuning camera;
    UITuning ui;
};

/// Reads and checks the tuning file; throws ContentError naming the file, the field and the problem.
Tuning LoadTuningFile(const std::string& path);

} // namespace Harvest
