// RectTransform: the placement of a UI element inside its parent's rectangle, beside the object's
// Transform. Anchors pick a sub-rectangle of the parent (fractions 0..1), the pivot is the point of the
// element that its position names, and the size grows with the anchors' span plus sizeDelta.
//
// The Transform's local position is the stored truth for where the element is, so code that moves an
// element through its Transform (a joystick following the finger) needs nothing else. The anchored
// position is that local position seen from the anchors' reference point; it is held when the parent's
// size, the anchors or the pivot change: the UI system's layout pass (and every setter here) moves the
// local position by however far the reference point moved since the element was last placed.
// Depends on Core (Component, Transform, Math).
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace Platform {

class GameObject;

/// An axis-aligned rectangle in an element's own local space (reference units).
struct UIRect {
    Vector2 min{0};
    Vector2 max{0};
    Vector2 Size() const { return max - min; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

/// Everything that places an element, for one-call set-up; the defaults are a centred 100 x 100 box.
struct RectPlacement {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{100};
};

class RectTransform : public Component {
public:
    /// The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    /// Lower-left anchor as a fraction of the parent's rectangle.
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    /// Upper-right anchor as a fraction of the parent's rectangle.
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    /// The point of the element, as a fraction of its own size, that its position names.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// Size beyond the anchors' span, in reference units.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// The pivot's offset from the anchors' reference point, in the parent's reference units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    /// Sets anchors, pivot, size and anchored position at once.
    void Place(const RectPlacement& placement);

    /// (anchorMax - anchorMin) x parent size + sizeDelta, in reference units.
    Vector2 Size() const;
    /// This element's rectangle in its own local space: the pivot sits at the origin.
    UIRect LocalRect() const;
    /// The rectangle's corners in world space (screen pixels for a screen-space canvas):
    /// bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// True when the world point, dropped onto the element's plane, lies inside its rectangle.
    bool ContainsWorldPoint(Vector3 point) const;

    /// Moves the local position so that the anchored position holds after the parent's size, the
    /// anchors or the pivot changed. Allocates nothing; the UI system runs it for every element each frame.
    void Refresh();

private:
    /// The parent's RectTransform, or nullptr at the top of a UI tree.
    const RectTransform* ParentRect() const;
    /// The anchors' reference point in the parent's local space, for the current sizes.
    Vector2 CurrentReference() const;

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100};
    // The reference point the local position was last placed against, and the parent it belonged to.
    Vector2 _reference{0};
    const Transform* _referenceParent = nullptr;
    bool _hasReference = false;
};

} // namespace Platform
