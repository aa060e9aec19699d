/*
 * Stores a radius only once AcceptDimension passes it, then calls ShapeChanged.
 */
#include "Platform/Physics/SphereCollider.h"

namespace Platform {

void SphereCollider::SetRadius(float radius) {
    if (!AcceptDimension(radius, "radius")) return;
    _radius = radius;
    ShapeChanged();
}

} // namespace Platform
