// Collider: the base of the box, sphere and capsule volumes that physics sees. A collider on an object
// with a Rigidbody, or below one, belongs to the nearest such body and moves with it; a collider with no
// body above it is static. Triggers let everything pass and only report overlaps. The collider's own
// switch (SetEnabled), its object's activity and its destruction take it out of contacts and queries at
// once; no exit callback is sent for it then. The object's tag and layer are read when contacts and
// queries need them. Depends on Core; the Bullet side lives in Platform/Physics/Internal.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

#include <cstdint>

namespace Platform {

class Rigidbody;

namespace PhysicsDetail {
class Simulation;
struct ShapeDims;
} // namespace PhysicsDetail

/// The kinds of collider volume.
enum class ColliderShape : std::uint8_t { Box, Sphere, Capsule };

class Collider : public Component {
public:
    ~Collider() override;

    ColliderShape Shape() const { return _shape; }

    /// A trigger reports overlaps (OnTrigger*) and lets everything pass through.
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    /// Centre of the volume in the object's local space (scaled with it).
    Vector3 Center() const { return _center; }
    /// A non-finite centre is refused with a warning.
    void SetCenter(Vector3 center);

    /// The body this collider belongs to, or nullptr while it is static or not in a physics world.
    Rigidbody* AttachedRigidbody() const;

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    explicit Collider(ColliderShape shape) : _shape(shape) {}
    /// Tells the world that a dimension changed, so contacts and queries use it from now on.
    void ShapeChanged();
    /// Logs the refusal of a bad dimension and returns false, or returns true when `value` is usable.
    bool AcceptDimension(float value, const char* what) const;

    // Dimensions in local units, before the transform's scale; each kind reads the ones it needs.
    Vector3 _size{1};
    float _radius = 0.5f;
    float _height = 2;
    int _axis = 1;

private:
    friend class PhysicsDetail::Simulation;

    /// The volume's world dimensions under `scale`, never thinner than the smallest extent physics keeps.
    PhysicsDetail::ShapeDims ScaledShape(Vector3 scale) const;

    ColliderShape _shape;
    bool _isTrigger = false;
    Vector3 _center{0};
    PhysicsDetail::Simulation* _simulation = nullptr;
    std::int32_t _slot = -1;
};

} // namespace Platform
