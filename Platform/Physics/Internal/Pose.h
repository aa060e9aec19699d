// Pose: where a transform sits in the space of one of its ancestors (or the world), found in one walk up
// the parent chain. The physics sync compares poses between steps to notice transforms moved by code.
// Depends on Core's transform.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"

namespace Platform::PhysicsDetail {

struct Pose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};

    /// A point given in the posed transform's local space.
    Vector3 Apply(Vector3 local) const { return position + rotation * (scale * local); }
};

/// Pose of `transform` in the space of `ancestor` (nullptr: the world). `found` turns false when
/// `ancestor` is not above `transform`; the pose is then the world pose.
inline Pose PoseRelativeTo(const Transform& transform, const Transform* ancestor, bool* found = nullptr) {
    if (found) *found = true;
    if (&transform == ancestor) return {};
    Pose pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    const Transform* t = transform.Parent();
    for (; t && t != ancestor; t = t->Parent()) {
        pose.position = t->LocalPosition() + t->LocalRotation() * (t->LocalScale() * pose.position);
        pose.rotation = t->LocalRotation() * pose.rotation;
        pose.scale = t->LocalScale() * pose.scale;
    }
    if (found && ancestor && !t) *found = false;
    return pose;
}

} // namespace Platform::PhysicsDetail
