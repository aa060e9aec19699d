#include "Scripts/Core/ScreenFlight.h"

#include "Platform/Render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Harvest::ScreenFlight {

using namespace Platform;

namespace {

// A share that is no number reads as the start, so a flight never jumps nowhere.
float Share(float t) {
    return t > 0 ? std::min(t, 1.f) : 0.f;
}

} // namespace

std::optional<Vector3> ScreenPointOf(Vector3 world) {
    const Camera* camera = Camera::Main();
    if (!camera || !Math::IsFinite(world)) return std::nullopt;
    Vector3 point = camera->WorldToScreenPoint(world);
    if (!(point.z > 0) || !Math::IsFinite(point)) return std::nullopt;
    return Vector3{point.x, point.y, 0};
}

ScreenBox BoxOf(const RectTransform& element) {
    Vector3 corners[4];
    element.GetWorldCorners(corners);
    const Vector3 half = (corners[2] - corners[0]) * 0.5f;
    return {corners[0] + half, Vector2{half.x, half.y}};
}

Vector3 CentreOf(const RectTransform& element) {
    return BoxOf(element).centre;
}

Vector3 ArcPoint(Vector3 from, Vector3 to, float t, float lift) {
    t = Share(t);
    // A quadratic curve whose control point sits above the middle; the curve reaches half of its lift.
    Vector3 control = (from + to) * 0.5f + Vector3{0, 2 * lift, 0};
    float u = 1 - t;
    return from * (u * u) + control * (2 * u * t) + to * (t * t);
}

float PixelsPerUnit(const Transform& element) {
    const float scale = element.LossyScale().x;
    return std::isfinite(scale) && scale > 0 ? scale : 1.f;
}

float EaseInOut(float t) {
    t = Share(t);
    return t * t * (3 - 2 * t);
}

} // namespace Harvest::ScreenFlight
