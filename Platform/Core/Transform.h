// Transform: position, rotation and scale of a scene object, local to its parent, and the
// parent-child tree. World values are computed from the chain of parents when asked.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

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
    std::size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(std::size_t index) const {
        return index < _children.size() ? _children[index] : nullptr;
    }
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

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Matrix4 LocalToWorldMatrix() const;
    /// Local position, rotation and scale as one matrix (to the parent's space).
    Matrix4 LocalMatrix() const;

private:
    friend class GameObject;
    friend class Engine;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
};

} // namespace Platform
