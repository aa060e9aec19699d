// Proxies: the Bullet-side records behind Rigidbody and Collider components. A body is a btRigidBody
// shaped by its solid colliders: one collider's own shape when it has one (placed by an offset from the
// body's pivot), a compound of them when it has several. A static solid collider is a Bullet object of its
// own. Triggers never enter Bullet: the simulation tests them itself. Every Bullet object's user pointer
// leads back to its proxy. Only Platform/Physics includes this.
#pragma once

#include "Platform/Physics/Internal/Pose.h"
#include "Platform/Physics/Internal/ShapeGeometry.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Platform {
class Collider;
class Rigidbody;
} // namespace Platform

namespace Platform::PhysicsDetail {

enum class ProxyKind : std::uint8_t { Body, Collider };

/// The common head of both proxies, so a Bullet user pointer can tell which one it is.
struct ProxyTag {
    explicit ProxyTag(ProxyKind kind) : kind(kind) {}
    ProxyKind kind;
};

/// How a collider takes part.
enum class ColliderMode : std::uint8_t {
    None,        // not set up (no owner resolved yet, or torn down)
    Static,      // never moved by physics; filed in the static grid, and in Bullet when solid
    BodyTrigger, // a trigger that follows its body
    BodyPart,    // one of its body's solid parts, inside the body's Bullet object
};

struct BodyProxy;

// Fields read at every step come first and together; Bullet's object, read rarely, comes last.
struct ColliderProxy : ProxyTag {
    ColliderProxy() : ProxyTag(ProxyKind::Collider) {}

    /// Switched on and its object active.
    bool live = false;
    ColliderMode mode = ColliderMode::None;
    bool modeIsTrigger = false;
    bool inWorld = false; // a static solid's own object is in the Bullet world
    bool inBody = false;  // one of the body's current parts
    bool shapeDirty = true;
    std::int32_t slot = -1;
    std::uint32_t serial = 0;
    std::int32_t gridEntry = -1;  // a live static collider's entry in the static grid
    std::int32_t senseEntry = -1; // the same collider's entry in its layer's grid for trigger sensing
    int senseLayer = -1;          // the layer it was filed under there
    Collider* owner = nullptr;
    const Transform* transform = nullptr;
    const Transform* lastParent = nullptr;
    BodyProxy* body = nullptr;
    /// The collider's centre, copied so the sync need not visit the component.
    Vector3 center{0};
    Vector3 lastScale{std::numeric_limits<float>::quiet_NaN()};
    Vector3 lastOrigin{0};
    Quaternion lastRotation{1, 0, 0, 0};
    ShapeDims dims;
    /// Static: the world transform. Body-owned: the transform in the body's frame.
    btTransform local = btTransform::getIdentity();
    /// Static: world bounds, kept with the grid entry.
    Bounds bounds;

    std::unique_ptr<btConvexInternalShape> shape;
    btCollisionObject object;
};

struct BodyProxy : ProxyTag {
    BodyProxy(Rigidbody& owner, Transform& transform)
        : ProxyTag(ProxyKind::Body), owner(&owner), transform(&transform),
          body(btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &compound, btVector3(0, 0, 0))) {}

    Rigidbody* owner;
    /// The owner's transform, kept so a step need not visit the component to reach it.
    Transform* transform;
    btCompoundShape compound{false};
    btRigidBody body;
    /// Every collider that belongs to this body, solid or trigger.
    std::vector<ColliderProxy*> colliders;
    /// The live solid colliders that shape the body, in the order of the compound's children.
    std::vector<ColliderProxy*> parts;
    /// Where Bullet's object sits in the body's frame: the single part's placement, else identity.
    btTransform offset = btTransform::getIdentity();
    std::size_t index = 0;
    bool live = false;
    /// Simulated by Bullet: only while live with solid parts; the others are moved by the simulation.
    bool inWorld = false;
    /// Added to Bullet's world once. A body that leaves the simulation stays there, parked (no pairs, no
    /// motion), so switching it on again, as a slime that comes back does, allocates nothing.
    bool added = false;

    Pose lastPose;
    Vector3 worldScale{1};
    Vector3 velocityBeforeStep{0};
    /// The owner's drag, copied by the settings.
    float drag = 0;
    /// Forces added for the coming step to a body without solid parts, which the simulation moves itself.
    Vector3 pendingForce{0};
};

} // namespace Platform::PhysicsDetail
