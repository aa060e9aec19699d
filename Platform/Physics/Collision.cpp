/*
 * Reaches the other side's object through `collider`, which must not be null.
 */
#include "Platform/Physics/Collision.h"

#include "Platform/Physics/Collider.h"

namespace Platform {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

} // namespace Platform
