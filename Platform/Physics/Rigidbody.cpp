/*
 * Checks what code asks of a body, keeps the settings in the component and passes them to the
 * simulation. Awake looks up the engine's PhysicsWorld and registers the body there; without a
 * world the proxy stays null, and the setters then only store their values or move the transform.
 * Position and rotation are read from the transform, while velocity is read from Bullet once a
 * proxy exists.
 */
#include "Platform/Physics/Rigidbody.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Physics/Internal/BulletMath.h"
#include "Platform/Physics/Internal/Simulation.h"
#include "Platform/Physics/PhysicsWorld.h"

#include <cmath>
#include <string>

namespace Platform {

using PhysicsDetail::FromBullet;
using PhysicsDetail::ToBullet;

namespace {
void WarnNoWorld() {
    // The flag is shared by all bodies, so a scene with 200 of them and no world logs one line.
    static bool warned = false;
    if (warned) return;
    warned = true;
    Log::Warning("Physics: the engine has no PhysicsWorld; bodies stand still");
}
} // namespace

// Makes the same call as OnDestroy, which covers a body destroyed without that callback.
Rigidbody::~Rigidbody() {
    if (_simulation) _simulation->DestroyBody(*this);
}

void Rigidbody::Awake() {
    PhysicsWorld* world = gameObject().engine().GetSystem<PhysicsWorld>();
    if (!world) {
        WarnNoWorld();
        return;
    }
    world->_simulation->EnsureBody(*this);
    world->_simulation->ClaimColliders(*this);
}

void Rigidbody::OnEnable() {
    if (_simulation) _simulation->EnableBody(*this);
}

void Rigidbody::OnDisable() {
    if (_simulation) _simulation->DisableBody(*this);
}

void Rigidbody::OnDestroy() {
    if (_simulation) _simulation->DestroyBody(*this);
}

Vector3 Rigidbody::Velocity() const {
    return _proxy ? FromBullet(_proxy->body.getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!Math::IsFinite(velocity)) {
        Log::Warning("Rigidbody: non-finite velocity refused on " + gameObject().Name());
        return;
    }
    // Must come before both writes, so that neither the stored velocity nor Bullet's gets a
    // vertical part.
    if (_freezeHeight) velocity.y = 0;
    _velocity = velocity;
    if (_proxy) _proxy->body.setLinearVelocity(ToBullet(velocity));
}

Vector3 Rigidbody::Position() const {
    return transform().Position();
}

void Rigidbody::SetPosition(Vector3 position) {
    if (!Math::IsFinite(position)) {
        Log::Warning("Rigidbody: non-finite position refused on " + gameObject().Name());
        return;
    }
    transform().SetPosition(position);
    // Teleport is handed no position, so the transform has to be set first.
    if (_proxy) _simulation->Teleport(*_proxy);
}

Quaternion Rigidbody::Rotation() const {
    return transform().Rotation();
}

void Rigidbody::SetRotation(Quaternion rotation) {
    if (!Math::IsFinite(rotation)) {
        Log::Warning("Rigidbody: non-finite rotation refused on " + gameObject().Name());
        return;
    }
    transform().SetRotation(rotation);
    if (_proxy) _simulation->Teleport(*_proxy);
}

void Rigidbody::AddForce(Vector3 force) {
    if (!Math::IsFinite(force)) {
        Log::Warning("Rigidbody: non-finite force refused on " + gameObject().Name());
        return;
    }
    // Bullet sums the forces, so several calls before one step add up.
    if (_proxy && _proxy->live) _proxy->body.applyCentralForce(ToBullet(force));
}

void Rigidbody::SetMass(float mass) {
    // NaN <= 0 is false, so the range test alone would let NaN through.
    if (!std::isfinite(mass) || mass <= 0) {
        Log::Warning("Rigidbody: mass must be above zero; refused on " + gameObject().Name());
        return;
    }
    _mass = mass;
    if (_proxy) _simulation->ApplySettings(*_proxy);
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) {
        Log::Warning("Rigidbody: negative or non-finite drag refused on " + gameObject().Name());
        return;
    }
    _drag = drag;
    if (_proxy) _simulation->ApplySettings(*_proxy);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    if (_proxy) _simulation->ApplySettings(*_proxy);
}

void Rigidbody::SetFreezeHeight(bool freeze) {
    _freezeHeight = freeze;
    if (freeze) _velocity.y = 0;
    if (!_proxy) return;
    _simulation->ApplySettings(*_proxy);
    // Bullet's velocity may still have a vertical part. With the flag already set, SetVelocity
    // strips it: (3, -5, 1) becomes (3, 0, 1).
    if (freeze) SetVelocity(Velocity());
}

} // namespace Platform
