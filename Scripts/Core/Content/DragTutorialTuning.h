// DragTutorialTuning: the hand that teaches a new player the drag: how long the farmer must have run
// before it goes for good, its size and colours, where it waits before the first touch, and the stroke
// it draws. Read from the "dragTutorial" section of the "ui" part of Content/tuning.json.
#pragma once

#include "Platform/Core/Math.h"

namespace Harvest {

class ContentNode;

struct DragTutorialTuning {
    /// Seconds of running, summed over every drag, after which the hand never shows again.
    float runTimeToLearn = 1.f;
    /// Height of the drawn hand in canvas reference units (its width follows).
    float size = 190.f;
    /// Where the hand waits before the first touch, as a share of the screen's width and height from the
    /// bottom-left.
    Platform::Vector2 restPoint{0.5f, 0.3f};
    /// Length of one stroke in canvas reference units, and its heading in degrees (0 right, 90 up).
    float strokeLength = 240.f;
    float strokeAngle = 90.f;
    /// Seconds of one stroke, and of the pause after it while the hand fades before the next one.
    float strokeTime = 0.9f;
    float restTime = 0.5f;
    /// Seconds of the fade in at the start of a stroke, and of the fade out once the drag is learned.
    float fadeTime = 0.2f;
    Platform::Color color = Platform::Color::Hex(0xfff4e0);
    Platform::Color outlineColor = Platform::Color::Hex(0x3a2a1a);
    Platform::Color cuffColor = Platform::Color::Hex(0x2d6cdf);
};

/// Reads and checks the section; fails with a ContentError naming the field.
DragTutorialTuning ReadDragTutorialTuning(const ContentNode& node);

} // namespace Harvest
