/*
 * Places a UI element inside its parent's rect from anchors, pivot and size delta, and keeps the
 * object's Transform in step. The link between the two is the reference, a point in the parent's
 * rect fixed by the anchors and pivot; the anchored position is the local position minus it. The
 * code remembers the last reference applied and shifts the local position by the difference
 * whenever it moves, so the anchored position survives changes of parent size or anchors. Setters
 * therefore refresh before they touch a field the reference depends on.
 */
#include "Platform/UI/RectTransform.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Slider.h"

#include <cmath>
#include <typeinfo>

namespace Platform {

namespace {
// Guards the setters: a NaN or infinity would reach the reference and then the local position,
// where later shifts, being differences, could not remove it.
bool IsFinite(Vector2 v) {
    return Math::IsFinite(v.x) && Math::IsFinite(v.y);
}
} // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rect = Find(object)) return *rect;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::Find(const GameObject& object) {
    // An exact type test: the class is final, and a failed dynamic_cast walks every base class.
    for (const auto& c : object.Components()) {
        const Component& component = *c;
        if (typeid(component) == typeid(RectTransform) && c->IsAlive())
            return static_cast<RectTransform*>(c.get());
    }
    return nullptr;
}

const RectTransform::Parts& RectTransform::UIParts() const {
    // Components are never taken off an object, so a lookup stays good until one is added.
    const auto& components = gameObject().Components();
    if (components.size() != _partsComponentCount) {
        _parts = {gameObject().GetComponent<CanvasGroup>(), gameObject().GetComponent<Graphic>(),
                  gameObject().GetComponent<Slider>()};
        _partsComponentCount = components.size();
    }
    return _parts;
}

// Looks at the direct parent only; a parent without a RectTransform ends the chain, even if one
// sits higher up.
const RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().Parent();
    return parent ? Find(parent->gameObject()) : nullptr;
}

// Recurses up the chain of parent rects, so the cost grows with depth; the topmost rect is sized
// against a zero parent.
Vector2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    return SizeWithin(parent ? parent->Size() : Vector2{0});
}

UIRect RectTransform::RectWithin(Vector2 parentSize) const {
    Vector2 size = SizeWithin(parentSize);
    // The local origin is the pivot: a 100 x 40 rect with pivot (0.5, 0) runs from (-50, 0) to
    // (50, 40).
    Vector2 min = -_pivot * size;
    return {min, min + size};
}

UIRect RectTransform::LocalRect() const {
    const RectTransform* parent = ParentRect();
    return RectWithin(parent ? parent->Size() : Vector2{0});
}

// With a parent rect from (-50, -50) to (50, 50), both anchors at (1, 1) give (50, 50) whatever
// the pivot; anchors (0, 0) and (1, 1) with pivot (0.5, 0.5) give (0, 0).
Vector2 RectTransform::ReferenceWithin(const UIRect* parentRect) const {
    if (!parentRect) return Vector2{0};
    Vector2 parentSize = parentRect->Size();
    Vector2 low = parentRect->min + _anchorMin * parentSize;
    Vector2 high = parentRect->min + _anchorMax * parentSize;
    return low + (high - low) * _pivot;
}

Vector2 RectTransform::CurrentReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return Vector2{0};
    UIRect parentRect = parent->LocalRect();
    return ReferenceWithin(&parentRect);
}

void RectTransform::Refresh() {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        RefreshWithin(nullptr);
        return;
    }
    UIRect parentRect = parent->LocalRect();
    RefreshWithin(&parentRect);
}

// If the parent's growth moves the reference from x = 50 to x = 100, a local x of 30 becomes 80
// and the anchored x stays -20.
void RectTransform::RefreshWithin(const UIRect* parentRect) {
    const Transform* parent = transform().Parent();
    Vector2 reference = ReferenceWithin(parentRect);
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
    // The local position was last shifted for the stored reference, so that one gives the right
    // answer even if the parent has been resized since; after a reparent it no longer applies.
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
    // Settles the position under the old anchor first. Without this, a first placement would
    // record the new reference and skip the shift, changing the anchored position.
    Refresh();
    if (anchor != _anchorMin) ++s_placementChanges;
    _anchorMin = anchor;
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (!IsFinite(anchor)) return;
    Refresh();
    if (anchor != _anchorMax) ++s_placementChanges;
    _anchorMax = anchor;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (!IsFinite(pivot)) return;
    Refresh();
    if (pivot != _pivot) ++s_placementChanges;
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    // No refresh is needed, as this rect's own reference does not depend on its size.
    if (!IsFinite(sizeDelta) || sizeDelta == _sizeDelta) return;
    _sizeDelta = sizeDelta;
    ++s_placementChanges;
}

void RectTransform::Place(const RectPlacement& placement) {
    // All values are checked before any is stored, so a bad placement changes nothing.
    if (!IsFinite(placement.anchorMin) || !IsFinite(placement.anchorMax) || !IsFinite(placement.pivot) ||
        !IsFinite(placement.sizeDelta) || !IsFinite(placement.anchoredPosition))
        return;
    Refresh();
    _anchorMin = placement.anchorMin;
    _anchorMax = placement.anchorMax;
    _pivot = placement.pivot;
    _sizeDelta = placement.sizeDelta;
    ++s_placementChanges;
    // Refreshes again under the new anchors and pivot before it writes the position.
    SetAnchoredPosition(placement.anchoredPosition);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    UIRect rect = LocalRect();
    Matrix4 toWorld = transform().LocalToWorldMatrix();
    // The order is min, top-left, max, bottom-right; CornersContain relies on it.
    const Vector2 local[4] = {rect.min, {rect.min.x, rect.max.y}, rect.max, {rect.max.x, rect.min.y}};
    for (int i = 0; i < 4; ++i)
        corners[i] = Vector3(toWorld * Vector4(local[i], 0, 1));
}

bool RectTransform::ContainsWorldPoint(Vector3 point) const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    return CornersContain(corners, Vector2(point));
}

bool RectTransform::CornersContain(const Vector3 (&corners)[4], Vector2 point) {
    // Solve point = c0 + u * (c3 - c0) + v * (c1 - c0); inside when both u and v are in 0..1.
    Vector2 origin(corners[0]);
    Vector2 across = Vector2(corners[3]) - origin;
    Vector2 up = Vector2(corners[1]) - origin;
    Vector2 offset = point - origin;
    float det = across.x * up.y - across.y * up.x;
    // Rejects a rect with no area, and written this way a NaN too.
    if (!(std::abs(det) > 1e-12f)) return false;
    // For a 100 x 50 rect at the origin and point (25, 10), det is 5000, u is 0.25 and v is 0.2,
    // so it is inside.
    float u = (offset.x * up.y - offset.y * up.x) / det;
    float v = (across.x * offset.y - across.y * offset.x) / det;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

} // namespace Platform
