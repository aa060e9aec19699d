/*
 * Ties a collider's life to the physics simulation: Awake registers it with the engine's
 * PhysicsWorld, enabling and disabling are passed on, and OnDestroy or the destructor takes it
 * out. Setters store the value first and then ask the simulation to refresh, so it reads the new
 * one. While _simulation is null, values are just kept and the simulation is not called.
 */
#include "Platform/Physics/Collider.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/Internal/Simulation.h"
#include "Platform/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Platform {

namespace {
void WarnNoWorld() {
    // One flag for the whole process, so a scene full of colliders logs a single line.
    static bool warned = false;
    if (warned) return;
    warned = true;
    Log::Warning("Physics: the engine has no PhysicsWorld; colliders and bodies take no part");
}
} // namespace

Collider::~Collider() {
    // Covers a collider that is deleted without OnDestroy having run.
    if (_simulation) _simulation->DestroyCollider(*this);
}

void Collider::Awake() {
    PhysicsWorld* world = gameObject().engine().GetSystem<PhysicsWorld>();
    if (!world) {
        WarnNoWorld();
        return;
    }
    world->_simulation->CreateCollider(*this);
}

void Collider::OnEnable() {
    if (_simulation) _simulation->EnableCollider(*this);
}

void Collider::OnDisable() {
    if (_simulation) _simulation->DisableCollider(*this);
}

void Collider::OnDestroy() {
    if (_simulation) _simulation->DestroyCollider(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    if (_simulation) _simulation->RefreshMode(*this);
}

void Collider::SetCenter(Vector3 center) {
    if (!Math::IsFinite(center)) {
        Log::Warning("Collider: non-finite centre refused on " + gameObject().Name());
        return;
    }
    _center = center;
    ShapeChanged();
}

Rigidbody* Collider::AttachedRigidbody() const {
    return _simulation ? _simulation->AttachedBody(*this) : nullptr;
}

void Collider::ShapeChanged() {
    if (_simulation) _simulation->RefreshShape(*this);
}

bool Collider::AcceptDimension(float value, const char* what) const {
    // Zero passes, because ScaledShape raises a vanishing radius to the minimum extent.
    if (std::isfinite(value) && value >= 0) return true;
    Log::Warning(std::string("Collider: negative or non-finite ") + what + " refused on " +
                 gameObject().Name());
    return false;
}

PhysicsDetail::ShapeDims Collider::ScaledShape(Vector3 scale) const {
    using PhysicsDetail::MinimumExtent;
    // A mirroring (negative) scale must not yield negative dimensions.
    Vector3 s = glm::abs(scale);
    PhysicsDetail::ShapeDims dims;
    dims.kind = _shape;
    switch (_shape) {
    case ColliderShape::Box:
        // A size of 2 under a scale of 3 gives a half extent of 3.
        dims.halfExtents = glm::max(glm::abs(_size) * s * 0.5f, Vector3{MinimumExtent});
        break;
    case ColliderShape::Sphere:
        dims.radius = std::max(_radius * std::max({s.x, s.y, s.z}), MinimumExtent);
        break;
    case ColliderShape::Capsule: {
        int along = _axis;
        dims.axis = along;
        // The modulo picks the two axes across the capsule: for Y (1) they are 2 and 0, so Z and
        // X.
        dims.radius = std::max(_radius * std::max(s[(along + 1) % 3], s[(along + 2) % 3]), MinimumExtent);
        // Half the straight part, without the caps: radius 0.5 and height 2 unscaled give 1 - 0.5
        // = 0.5, while height 0.8 would give -0.1 and becomes 0, a ball.
        dims.halfHeight = std::max(0.5f * _height * s[along] - dims.radius, 0.f);
        break;
    }
    }
    return dims;
}

} // namespace Platform
