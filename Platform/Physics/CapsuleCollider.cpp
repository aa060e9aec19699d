/*
 * Each setter checks its value, stores it and then reports the new shape; a refused value leaves
 * the capsule as it was.
 */
#include "Platform/Physics/CapsuleCollider.h"

namespace Platform {

void CapsuleCollider::SetRadius(float radius) {
    if (!AcceptDimension(radius, "radius")) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!AcceptDimension(height, "height")) return;
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    int value = static_cast<int>(axis);
    // Other values would index past the three scale components in ScaledShape.
    if (value < 0 || value > 2 || value == _axis) return;
    _axis = value;
    ShapeChanged();
}

} // namespace Platform
