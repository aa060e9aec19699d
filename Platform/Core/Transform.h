// Transform: position, rotation and scale of a scene object, local to its parent, and the
// parent-child tree. World values are computed from the chain of parents when first asked and kept
// until this transform or one above it changes. A transform may ask to be reported when its world
// pose changes (the physics sync reads those reports instead of visiting every collider each step).
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform {

class Transform final : public Component {
public:
    Transform* Parent() const { return _parent; }
    /// Moves this transform under `parent` (nullptr: the scene root). With `worldPositionStays` the
    /// world position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    /// The first child with this name, searching direct children only.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return Math::ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Math::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::Euler(degrees)); }
    /// World scale, ignoring the skew that rotated, unevenly scaled parents would add.
    Vector3 LossyScale() const;

    /// The local +z, +x and +y axes in world space.
    Vector3 Forward() const { return Rotation() * Math::Forward; }
    Vector3 Right() const { return Rotation() * Math::Right; }
    Vector3 Up() const { return Rotation() * Math::Up; }

    Vector3 InverseTransformPoint(Vector3 world) const;
    Matrix4 LocalToWorldMatrix() const;
    /// Local position, rotation and scale as one matrix (to the parent's space).
    Matrix4 LocalMatrix() const;

    /// Counts every change of this transform's world pose (its own, a parent's, a new parent).
    std::uint32_t WorldVersion() const { return _worldVersion; }
    /// With `reports`, every change of the world pose puts this transform once on the engine's list of
    /// moved transforms (Engine::MovedTransforms) until that list is cleared.
    void SetReportsMoves(bool reports) { _reportsMoves = reports; }

private:
    friend class GameObject;
    friend class Engine;

    /// The world values of this transform, computed when missing.
    void RefreshWorld() const;
    /// This transform's world pose changed: forget it here and below, and report it where asked.
    void WorldChanged();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    std::uint32_t _worldVersion = 0;
    bool _reportsMoves = false;
    bool _moveReported = false;
    mutable bool _worldValid = false;
    mutable bool _matrixValid = false;
    mutable Vector3 _worldPosition{0};
    mutable Quaternion _worldRotation{1, 0, 0, 0};
    mutable Vector3 _worldScale{1};
    mutable Matrix4 _worldMatrix{1};
};

} // namespace Platform
