// HintTuning: the look and rhythm of the objective hint, the arrow on the ground by the farmer that
// points to the next useful place. Read from the "hint" section of Content/tuning.json.
#pragma once

#include "Platform/Core/Math.h"

namespace Harvest {

class ContentNode;

struct HintTuning {
    /// Seconds between two choices of the target.
    float evaluateInterval = 0.25f;
    /// Seconds between two looks at the scene for its lands, crops and sell ring.
    float rescanInterval = 2.f;
    /// How far from the farmer the arrow's centre lies, toward the target, in world units.
    float distanceFromFarmer = 2.7f;
    /// Height of the arrow over the ground.
    float height = 0.08f;
    /// Length of the arrow in world units (its width follows).
    float size = 2.1f;
    /// How quickly the arrow turns toward a new heading, per second.
    float turnSpeed = 8.f;
    /// Pulses per second, how much the arrow grows at a pulse (share of its size) and how far it slides
    /// toward the target.
    float pulseRate = 1.2f;
    float pulseScale = 0.08f;
    float pulseSlide = 0.25f;
    /// Fades from hidden to shown per second.
    float fadeSpeed = 4.f;
    /// The arrow fades out once the farmer is this close to the target.
    float arriveDistance = 1.5f;
    Platform::Color color = Platform::Color::Hex(0xffe14d);
    Platform::Color outlineColor = Platform::Color::Hex(0x6b4a00);
};

/// Reads and checks the hint's section; fails with a ContentError naming the field.
HintTuning ReadHintTuning(const ContentNode& node);

} // namespace Harvest
