// Collision: what a contact between two solid colliders tells the components of each side, and the
// contact points it carries. Filled by the physics world after each step; valid during the callback only.
// Depends on Core's math.
#pragma once

#include "Platform/Core/Math.h"

#include <array>

namespace Platform {

class Collider;
class GameObject;
class Rigidbody;

/// One point where two colliders touch, in world space.
struct ContactPoint {
    /// Midway between the two surfaces.
    Vector3 point{0};
    /// Unit normal pointing out of the other collider, toward the receiving one.
    Vector3 normal{0};
    /// Distance between the surfaces along the normal; negative while they overlap.
    float separation = 0;
};

/// A solid contact as seen by one side. `collider` and `rigidbody` are the other side's.
struct Collision {
    static constexpr int MaxContacts = 4;

    /// The other collider.
    Collider* collider = nullptr;
    /// The body the other collider belongs to; nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// The receiving side's own collider.
    Collider* thisCollider = nullptr;
    /// Velocity of this side minus the other's, in units per second, as they were before the step.
    Vector3 relativeVelocity{0};
    /// The first `contactCount` entries are in use; an exit carries none.
    std::array<ContactPoint, MaxContacts> contacts{};
    int contactCount = 0;

    /// The other collider's object.
    GameObject& gameObject() const;
};

} // namespace Platform
