#include "Platform/Core/Log.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Internal/BulletMath.h"
#include "Platform/Physics/Internal/Simulation.h"
#include "Platform/Physics/Internal/SimulationCommon.h"
#include "Platform/Physics/Rigidbody.h"

#include <cmath>
#include <memory>
#include <utility>

namespace Platform::PhysicsDetail {

namespace {

constexpr int MovingGroup = btBroadphaseProxy::DefaultFilter;
constexpr int MovingMask = btBroadphaseProxy::AllFilter;

} // namespace

BodyProxy& Simulation::EnsureBody(Rigidbody& owner) {
    if (owner._proxy) return *owner._proxy;
    auto proxy = std::make_unique<BodyProxy>(owner, owner.transform());
    BodyProxy& body = *proxy;
    // Moves by code reach the body through the engine's list of moved transforms.
    _engine = &owner.gameObject().engine();
    owner.transform().SetReportsMoves(true);
    body.body.setUserPointer(static_cast<ProxyTag*>(&body));
    // Rotation belongs to code: no contact may turn the body.
    body.body.setAngularFactor(0);
    body.body.setFriction(0);
    body.body.setRestitution(0);
    body.body.setFlags(body.body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.index = _bodies.size();
    _bodies.push_back(std::move(proxy));
    _bodyLive.push_back(0);
    owner._proxy = &body;
    owner._simulation = this;
    ApplySettings(body);
    body.body.setLinearVelocity(ToBullet(owner._velocity));
    SyncBody(body, true);
    RefreshActivation(body);
    return body;
}

void Simulation::ClaimColliders(Rigidbody& owner) {
    _claim.clear();
    owner.gameObject().GetComponentsInChildren<Collider>(_claim, true);
    for (Collider* collider : _claim) {
        ColliderProxy* proxy = ProxyOf(*collider);
        // Colliders not set up yet find their owner when they are switched on.
        if (!proxy || proxy->mode == ColliderMode::None || proxy->body == owner._proxy) continue;
        if (FindOwner(*collider, nullptr) == &owner) Attach(*proxy);
    }
}

void Simulation::EnableBody(Rigidbody& owner) {
    BodyProxy& body = EnsureBody(owner);
    if (body.live) return;
    body.live = true;
    _bodyLive[body.index] = 1;
    ++_changes;
    for (ColliderProxy* proxy : body.colliders)
        MarkUsable(*proxy);
    RefreshActivation(body);
    SyncBody(body, true);
    for (ColliderProxy* proxy : body.colliders)
        Sync(*proxy, true);
}

void Simulation::DisableBody(Rigidbody& owner) {
    BodyProxy* body = owner._proxy;
    if (!body || !body->live) return;
    body->live = false;
    _bodyLive[body->index] = 0;
    ++_changes;
    for (ColliderProxy* proxy : body->colliders)
        MarkUsable(*proxy);
    body->body.setLinearVelocity(btVector3(0, 0, 0));
    body->body.clearForces();
    body->pendingForce = Vector3{0};
    RefreshActivation(*body);
    ForgetPairs(body->body);
}

void Simulation::DestroyBody(Rigidbody& owner) {
    BodyProxy* body = owner._proxy;
    if (!body) return;
    DisableBody(owner);
    // Its colliders pass to the next body up or become static; those going away with it just leave.
    while (!body->colliders.empty()) {
        ColliderProxy& proxy = *body->colliders.back();
        if (GoingAway(proxy.owner->gameObject()))
            Teardown(proxy);
        else
            Attach(proxy, &owner);
    }
    // A parked body leaves Bullet's world for good with its owner.
    if (body->added) {
        ForgetPairs(body->body);
        _world->removeRigidBody(&body->body);
        body->added = false;
    }
    std::size_t index = body->index;
    if (index + 1 != _bodies.size()) {
        std::swap(_bodies[index], _bodies.back());
        _bodies[index]->index = index;
        _bodyLive[index] = _bodyLive.back();
    }
    _bodies.pop_back();
    _bodyLive.pop_back();
    owner._proxy = nullptr;
    owner._simulation = nullptr;
}

void Simulation::ApplySettings(BodyProxy& body) {
    const Rigidbody& owner = *body.owner;
    body.body.setMassProps(owner._mass, btVector3(0, 0, 0));
    body.body.updateInertiaTensor();
    body.body.setGravity(owner._useGravity ? ToBullet(_gravity) : btVector3(0, 0, 0));
    // Bullet scales every impulse, force and push-out by this factor, so a frozen height holds in contacts.
    body.body.setLinearFactor(btVector3(1, owner._freezeHeight ? 0 : 1, 1));
    body.drag = owner._drag;
    // Bullet damps by (1 - d)^step; pick d so one step divides the velocity by 1 + drag × step. A body
    // without solid parts is moved here, drag and all, so Bullet must not damp it too.
    constexpr float step = Engine::FixedDeltaTime;
    float damping =
        owner._drag > 0 && !body.parts.empty() ? 1 - std::pow(1 + owner._drag * step, -1 / step) : 0;
    body.body.setDamping(damping, 0);
}

void Simulation::RefreshActivation(BodyProxy& body) {
    // Only live bodies with solid parts are Bullet's to move. The others stay out of its world, so its
    // per-body work (islands, integration) grows with the bodies that need it; a body moves in or out
    // only when it gains or loses its solid parts, or is switched on or off.
    bool wanted = body.live && !body.parts.empty();
    if (wanted == body.inWorld) return;
    if (wanted && !body.added) {
        _world->addRigidBody(&body.body, MovingGroup, MovingMask);
        body.added = true;
    }
    // Leaving and rejoining only switches the body's filter and activation: no Bullet allocation.
    if (btBroadphaseProxy* handle = body.body.getBroadphaseHandle()) {
        handle->m_collisionFilterGroup = wanted ? MovingGroup : 0;
        handle->m_collisionFilterMask = wanted ? MovingMask : 0;
    }
    if (wanted) {
        body.body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        ForgetPairs(body.body);
        body.body.forceActivationState(DISABLE_SIMULATION);
    }
    body.inWorld = wanted;
}

void Simulation::Teleport(BodyProxy& body) {
    SyncBody(body, false);
    for (ColliderProxy* proxy : body.colliders)
        Sync(*proxy, false);
}

void Simulation::SyncBody(BodyProxy& body, bool force) {
    Pose pose = PoseRelativeTo(*body.transform, nullptr);
    body.worldScale = pose.scale;
    if (!force && pose.position == body.lastPose.position && pose.rotation == body.lastPose.rotation) {
        body.lastPose.scale = pose.scale;
        return;
    }
    body.lastPose = pose;
    body.body.setCenterOfMassTransform(ToBullet(pose.rotation, pose.position) * body.offset);
    if (body.body.getBroadphaseHandle()) _world->updateSingleAabb(&body.body);
}

void Simulation::Integrate(BodyProxy& body, float step) {
    // The same semi-implicit step Bullet takes: damp, add gravity and forces, then move by the new velocity.
    // Drag and gravity as ApplySettings left them, without visiting the component.
    btVector3 velocity = body.body.getLinearVelocity();
    if (body.drag > 0) velocity /= 1 + body.drag * step;
    btVector3 acceleration = ToBullet(body.pendingForce) * body.body.getInvMass() + body.body.getGravity();
    velocity += acceleration * step;
    velocity *= body.body.getLinearFactor();
    btTransform transform = body.body.getWorldTransform();
    transform.setOrigin(transform.getOrigin() + velocity * step);
    body.body.setLinearVelocity(velocity);
    body.body.setWorldTransform(transform);
    body.body.clearForces();
    body.pendingForce = Vector3{0};
}

void Simulation::WriteBack(BodyProxy& body) {
    Vector3 position = FromBullet(BodyFrame(body).getOrigin());
    Vector3 velocity = FromBullet(body.body.getLinearVelocity());
    if (!Math::IsFinite(position) || !Math::IsFinite(velocity)) {
        Log::Warning("Physics: " + body.owner->gameObject().Name() +
                     " ran out of range; put back where it was and stopped");
        body.body.setLinearVelocity(btVector3(0, 0, 0));
        SyncBody(body, true);
        return;
    }
    if (position == body.lastPose.position) return;
    body.transform->SetPosition(position);
    // Remember what the transform reads now, so rounding in it is not taken for a move by code.
    body.lastPose = PoseRelativeTo(*body.transform, nullptr);
    body.worldScale = body.lastPose.scale;
}

} // namespace Platform::PhysicsDetail
