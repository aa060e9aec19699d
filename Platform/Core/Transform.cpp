/*
 * Stores local poses and derives world poses lazily through the parents. Every setter ends in
 * WorldChanged, which drops the cached values of the whole subtree and queues move reports; the
 * next world getter rebuilds what it needs from the root down. World setters convert into the
 * parent's space and then use the local setters, so the finiteness checks hold for both. The world
 * matrix has its own cache flag, apart from position, rotation and scale.
 */
#include "Platform/Core/Transform.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

#include <algorithm>

namespace Platform {

namespace {
// Zero maps to zero, so a parent flattened on one axis yields a local 0 there instead of an
// infinity.
float SafeInverse(float v) {
    return v == 0.f ? 0.f : 1.f / v;
}
} // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A cycle would make the walks over parents and children endless, so the tree is left
    // untouched.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Warning("Transform::SetParent refused: " + gameObject().Name() +
                     " cannot go under its own child");
        return;
    }
    // World values must be read before the relinking, while the old parent chain still defines
    // them.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    ++gameObject().engine()._parentChanges;
    if (_parent) _parent->_children.push_back(this);
    WorldChanged();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        // The local scale is the world scale divided by the new parent's: world 6 under a parent
        // of 2 becomes 3. On an axis where the parent's scale is 0 the world scale cannot be kept.
        Vector3 parentScale = _parent ? _parent->LossyScale() : Vector3{1};
        SetLocalScale({scale.x * SafeInverse(parentScale.x), scale.y * SafeInverse(parentScale.y),
                       scale.z * SafeInverse(parentScale.z)});
    }
    // Runs last, so callbacks fired by a change of activity see the new parent and the final pose.
    gameObject().RefreshActiveInHierarchy(!_parent || _parent->gameObject().ActiveInHierarchy());
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* child : _children)
        if (child->gameObject().Name() == name) return child;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = _parent; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (!Math::IsFinite(position)) {
        Log::Warning("Transform: non-finite position refused on " + gameObject().Name());
        return;
    }
    _localPosition = position;
    WorldChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    if (!Math::IsFinite(rotation)) {
        Log::Warning("Transform: non-finite rotation refused on " + gameObject().Name());
        return;
    }
    // Stored rotations have unit length; a zero quaternion cannot be divided by its length and
    // becomes the identity.
    float length = glm::length(rotation);
    _localRotation = length > 0 ? rotation / length : Math::Identity();
    WorldChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (!Math::IsFinite(scale)) {
        Log::Warning("Transform: non-finite scale refused on " + gameObject().Name());
        return;
    }
    _localScale = scale;
    WorldChanged();
}

void Transform::WorldChanged() {
    // The whole subtree is walked: below a transform already stale there may be one whose move was
    // reported and taken since, and it must be reported again.
    ++_worldVersion;
    _worldValid = false;
    _matrixValid = false;
    // The flag keeps a transform from being queued twice, however many changes arrive before the
    // report is taken.
    if (_reportsMoves && !_moveReported) {
        _moveReported = true;
        gameObject().engine()._movedTransforms.push_back(this);
    }
    for (Transform* child : _children)
        child->WorldChanged();
}

void Transform::RefreshWorld() const {
    if (_worldValid) return;
    if (_parent) {
        // The parent must be current first, since the lines below read its cached fields directly.
        _parent->RefreshWorld();
        _worldPosition =
            _parent->_worldPosition + _parent->_worldRotation * (_parent->_worldScale * _localPosition);
        _worldRotation = _parent->_worldRotation * _localRotation;
        _worldScale = _parent->_worldScale * _localScale;
    } else {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    _worldValid = true;
}

Vector3 Transform::Position() const {
    RefreshWorld();
    return _worldPosition;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    RefreshWorld();
    return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    RefreshWorld();
    return _worldScale;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 scale = LossyScale();
    // Undoes the parent's steps in reverse: translation, rotation, then scale. With position
    // (1,0,0), no rotation and scale 2, world (5,0,0) becomes (4,0,0) and then (2,0,0).
    Vector3 unrotated = glm::inverse(Rotation()) * (world - Position());
    return {unrotated.x * SafeInverse(scale.x), unrotated.y * SafeInverse(scale.y),
            unrotated.z * SafeInverse(scale.z)};
}

Matrix4 Transform::LocalMatrix() const {
    Matrix4 local = glm::mat4_cast(_localRotation);
    // GLM matrices are column-major, so scaling the first three columns applies the scale before
    // the rotation; the fourth holds the translation.
    local[0] *= _localScale.x;
    local[1] *= _localScale.y;
    local[2] *= _localScale.z;
    local[3] = Vector4(_localPosition, 1);
    return local;
}

Matrix4 Transform::LocalToWorldMatrix() const {
    if (!_matrixValid) {
        // Multiplying full matrices keeps the skew from rotated, unevenly scaled parents, which
        // LossyScale leaves out.
        _worldMatrix = _parent ? _parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
        _matrixValid = true;
    }
    return _worldMatrix;
}

} // namespace Platform
