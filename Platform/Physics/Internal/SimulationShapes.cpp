/*
 * Builds a collider's Bullet shape once at a placeholder size and later resizes that same object,
 * so pointers to it in bodies and compounds stay valid. MakeShape marks the proxy dirty, which
 * makes the next Sync compute the dims and call ApplyDims.
 */
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Internal/BulletMath.h"
#include "Platform/Physics/Internal/Simulation.h"

#include <algorithm>
#include <memory>

namespace Platform::PhysicsDetail {

namespace {

// Bullet's usual box margin, kept inside the box; thin boxes get a thinner one.
constexpr float BoxMargin = 0.04f;

} // namespace

void Simulation::MakeShape(ColliderProxy& proxy) {
    const Collider& collider = *proxy.owner;
    switch (collider._shape) {
    case ColliderShape::Box:
        proxy.shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
        break;
    case ColliderShape::Sphere:
        proxy.shape = std::make_unique<btSphereShape>(0.5f);
        break;
    case ColliderShape::Capsule:
        // Any axis other than 0 or 2 gives a capsule along Y. ApplyDims reads the axis back from
        // the shape.
        if (collider._axis == 0)
            proxy.shape = std::make_unique<btCapsuleShapeX>(0.5f, 1.f);
        else if (collider._axis == 2)
            proxy.shape = std::make_unique<btCapsuleShapeZ>(0.5f, 1.f);
        else
            proxy.shape = std::make_unique<btCapsuleShape>(0.5f, 1.f);
        break;
    }
    proxy.shape->setUserPointer(static_cast<ProxyTag*>(&proxy));
    proxy.shapeDirty = true;
}

void Simulation::ApplyDims(ColliderProxy& proxy) {
    const ShapeDims& dims = proxy.dims;
    // The casts rely on dims.kind matching the class MakeShape built.
    switch (dims.kind) {
    case ColliderShape::Box: {
        auto& box = static_cast<btBoxShape&>(*proxy.shape);
        float smallest = std::min({dims.halfExtents.x, dims.halfExtents.y, dims.halfExtents.z});
        // A box keeps its extents less the margin, and changing the margin adds the old one back
        // first. From zero, half extents of 0.5 get margin 0.04 and store 0.46; 0.1 gets 0.01 and
        // stores 0.09. An old margin left in place would make the box grow.
        box.setMargin(0);
        box.setImplicitShapeDimensions(ToBullet(dims.halfExtents));
        box.setMargin(std::min(BoxMargin, smallest * 0.1f));
        break;
    }
    case ColliderShape::Sphere:
        static_cast<btSphereShape&>(*proxy.shape).setUnscaledRadius(dims.radius);
        break;
    case ColliderShape::Capsule: {
        auto& capsule = static_cast<btCapsuleShape&>(*proxy.shape);
        btVector3 extents(dims.radius, dims.radius, dims.radius);
        // The half height leaves out the round caps: radius 0.3 and half height 0.7 give a capsule
        // 2 long.
        extents[capsule.getUpAxis()] = dims.halfHeight;
        capsule.setImplicitShapeDimensions(extents);
        // Refreshes the margin, which for a capsule is its radius.
        capsule.setLocalScaling(btVector3(1, 1, 1));
        break;
    }
    }
}

} // namespace Platform::PhysicsDetail
