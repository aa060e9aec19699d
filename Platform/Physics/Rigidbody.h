// Rigidbody: makes its object move under physics. Colliders on the object and below it (up to the next
// body) belong to it. Gravity, forces and contacts change its velocity; each fixed step writes its
// position back to the transform. It never tips over: its rotation is only what code sets. It slides
// without friction and does not bounce; drag slows it. A transform moved by code (a tween, a respawn)
// takes the body along before the next step. While switched off or on an inactive object it stands
// still, its velocity is zeroed and its colliders touch nothing.
// Depends on Core; the Bullet side lives in Platform/Physics/Internal.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace Platform {

namespace PhysicsDetail {
class Simulation;
struct BodyProxy;
} // namespace PhysicsDetail

class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    /// Linear velocity in units per second.
    Vector3 Velocity() const;
    /// Replaces the velocity. A non-finite velocity is refused with a warning.
    void SetVelocity(Vector3 velocity);

    /// World position (the transform's).
    Vector3 Position() const;
    /// Moves the transform and the body at once. A non-finite position is refused with a warning.
    void SetPosition(Vector3 position);
    /// World rotation (the transform's).
    Quaternion Rotation() const;
    /// Turns the transform and the body at once; physics keeps it. Non-finite values are refused.
    void SetRotation(Quaternion rotation);

    /// A plain force in newtons, applied over the next fixed step: the velocity changes by
    /// force / mass × step. Forces added while the body is switched off, or before it is in a world, are
    /// dropped. Non-finite refused.
    void AddForce(Vector3 force);

    /// Mass in kilograms (default 1). Zero, negative or non-finite values are refused with a warning.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    /// Linear drag per second (default 0): each step divides the velocity by 1 + drag × step before
    /// forces and gravity are added. Negative or non-finite values are refused with a warning.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    /// Whether the world's gravity pulls this body (default true).
    void SetUseGravity(bool useGravity);
    /// Whether the body keeps its height (default false): no contact, force, gravity or velocity moves
    /// it up or down; only code setting its position does.
    void SetFreezeHeight(bool freeze);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsDetail::Simulation;

    PhysicsDetail::Simulation* _simulation = nullptr;
    PhysicsDetail::BodyProxy* _proxy = nullptr;
    float _mass = 1;
    float _drag = 0;
    bool _useGravity = true;
    bool _freezeHeight = false;
    Vector3 _velocity{0};
};

} // namespace Platform
