// ScreenFlight: the arithmetic the screen's flying answers share (coins to the gold counter, the picked
// card to the farmer, a death's losses over the counters): where a world point shows on the screen, the
// centre of a UI element, and the point along a bowed path between two screen points. Screen points are
// in pixels with the origin at the bottom left, the world space of a screen-space canvas.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/RectTransform.h"

#include <optional>

namespace Harvest::ScreenFlight {

/// Where the main camera shows `world`, or nothing without a camera or for a point behind it.
std::optional<Platform::Vector3> ScreenPointOf(Platform::Vector3 world);
/// An element's rectangle on the screen: its centre and half its size, in pixels.
struct ScreenBox {
    Platform::Vector3 centre{0};
    Platform::Vector2 halfSize{0};
};
ScreenBox BoxOf(const Platform::RectTransform& element);
/// The centre of `element`'s rectangle on the screen.
Platform::Vector3 CentreOf(const Platform::RectTransform& element);
/// The point a share `t` (clamped to 0..1) of the way from `from` to `to`, on a path bowed `lift` pixels
/// up at its middle.
Platform::Vector3 ArcPoint(Platform::Vector3 from, Platform::Vector3 to, float t, float lift);
/// Pixels per canvas reference unit at `element` (its lossy scale), 1 when that is unusable.
float PixelsPerUnit(const Platform::Transform& element);
/// Eases a share 0..1 in and out (smoothstep), so a flight leaves and lands gently.
float EaseInOut(float t);

} // namespace Harvest::ScreenFlight
