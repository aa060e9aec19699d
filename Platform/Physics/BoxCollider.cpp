/*
 * Stores a box's finite size without its signs, (-2, 1, 3) as (2, 1, 3), then has the shape
 * refreshed.
 */
#include "Platform/Physics/BoxCollider.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

namespace Platform {

void BoxCollider::SetSize(Vector3 size) {
    if (!Math::IsFinite(size)) {
        Log::Warning("BoxCollider: non-finite size refused on " + gameObject().Name());
        return;
    }
    _size = glm::abs(size);
    ShapeChanged();
}

} // namespace Platform
