#include "Platform/UI/RectTransform.h"

#include "Platform/Core/GameObject.h"

namespace Platform {

namespace {
bool IsFinite(Vector2 v) {
    return Math::IsFinite(v.x) && Math::IsFinite(v.y);
}
} // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

const RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2{0};
    return (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
}

UIRect RectTransform::LocalRect() const {
    Vector2 size = Size();
    Vector2 min = -_pivot * size;
    return {min, min + size};
}

Vector2 RectTransform::CurrentReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return Vector2{0};
    UIRect parentRect = parent->LocalRect();
    Vector2 parentSize = parentRect.Size();
    Vector2 low = parentRect.min + _anchorMin * parentSize;
    Vector2 high = parentRect.min + _anchorMax * parentSize;
    return low + (high - low) * _pivot;
}

void RectTransform::Refresh() {
    const Transform* parent = transform().Parent();
    Vector2 reference = CurrentReference();
    // The first placement, or a new parent, takes the local position as it stands.
    if (!_hasReference || parent != _referenceParent) {
        _reference = reference;
        _referenceParent = parent;
        _hasReference = true;
        return;
    }
    if (reference == _reference) return;
    Vector3 local = transform().LocalPosition();
    transform().SetLocalPosition(
        {local.x + reference.x - _reference.x, local.y + reference.y - _reference.y, local.z});
    _reference = reference;
}

Vector2 RectTransform::AnchoredPosition() const {
    bool placed = _hasReference && transform().Parent() == _referenceParent;
    Vector2 reference = placed ? _reference : CurrentReference();
    return Vector2(transform().LocalPosition()) - reference;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (!IsFinite(position)) return;
    Refresh();
    float z = transform().LocalPosition().z;
    transform().SetLocalPosition({_reference + position, z});
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (!IsFinite(anchor)) return;
    Refresh();
    _anchorMin = anchor;
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (!IsFinite(anchor)) return;
    Refresh();
    _anchorMax = anchor;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (!IsFinite(pivot)) return;
    Refresh();
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (IsFinite(sizeDelta)) _sizeDelta = sizeDelta;
}

void RectTransform::Place(const RectPlacement& placement) {
    if (!IsFinite(placement.anchorMin) || !IsFinite(placement.anchorMax) || !IsFinite(placement.pivot) ||
        !IsFinite(placement.sizeDelta) || !IsFinite(placement.anchoredPosition))
        return;
    Refresh();
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    _pivot = placement.pivot;
    _sizeDelta = placement.sizeDelta;
    SetAnchoredPosition(placement.anchoredPosition);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    UIRect rect = LocalRect();
    Matrix4 toWorld = transform().LocalToWorldMatrix();
    const Vector2 local[4] = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    for (int i = 0; i < 4; ++i)
        corners[i] = Vector3(toWorld * Vector4(local[i], 0, 1));
}

bool RectTransform::ContainsWorldPoint(Vector3 point) const {
    // A rectangle scaled flat to nothing covers nothing (and has no inverse to test against).
    Vector3 scale = transform().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    return LocalRect().Contains(Vector2(transform().InverseTransformPoint(point)));
}

} // namespace Platform
