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

#include <cstddef>
#include <cstdint>

namespace Platform {

class GameObject;
class CanvasGroup;
class Graphic;
class Slider;

/// An axis-aligned rectangle in an element's own local space (reference units).
struct UIRect {
    Vector2 min{0};
    Vector2 max{0};
    Vector2 Size() const { return max - min; }
};

/// Everything that places an element, for one-call set-up; the defaults are a centred 100 x 100 box.
struct RectPlacement {
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0};
    Vector2 sizeDelta{100};
};

class RectTransform final : public Component {
public:
    /// The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);
    /// The object's RectTransform or nullptr; cheaper than GetComponent, for passes over whole trees.
    static RectTransform* Find(const GameObject& object);

    /// The UI components beside this one that the UI passes use: the first canvas group, graphic and
    /// slider of the object. Looked up again only when the object gains a component.
    struct Parts {
        const CanvasGroup* group = nullptr;
        const Graphic* graphic = nullptr;
        Slider* slider = nullptr;
    };
    const Parts& UIParts() const;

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
    /// Size and rectangle for a given parent size, for passes that walk the tree from the top.
    Vector2 SizeWithin(Vector2 parentSize) const {
        return (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
    }
    UIRect RectWithin(Vector2 parentSize) const;
    /// The rectangle's corners in world space (screen pixels for a screen-space canvas):
    /// bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    /// True when the world point, seen along z, lies inside the rectangle's corners.
    bool ContainsWorldPoint(Vector3 point) const;
    /// True when the point lies inside the parallelogram of four corners (in GetWorldCorners order) seen
    /// along z; false for one squashed flat, which covers nothing.
    static bool CornersContain(const Vector3 (&corners)[4], Vector2 point);

    /// Counts the changes of any element's anchors, pivot or size so far, in every engine: the layout
    /// pass runs again only after one of them (or after an element is made or moved to another parent).
    static std::uint64_t PlacementChanges() { return s_placementChanges; }

    /// Moves the local position so that the anchored position holds after the parent's size, the
    /// anchors or the pivot changed. The UI system's layout pass runs it for every element.
    void Refresh();
    /// The same with the parent's rectangle already known (nullptr at the top of a UI tree). Allocates
    /// nothing.
    void RefreshWithin(const UIRect* parentRect);

private:
    /// The parent's RectTransform, or nullptr at the top of a UI tree.
    const RectTransform* ParentRect() const;
    /// The anchors' reference point in the parent's local space (the origin without a parent rectangle).
    Vector2 ReferenceWithin(const UIRect* parentRect) const;
    Vector2 CurrentReference() const;

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _sizeDelta{100};
    // The reference point the local position was last placed against, and the parent it belonged to.
    Vector2 _reference{0};
    const Transform* _referenceParent = nullptr;
    bool _hasReference = false;
    mutable Parts _parts;
    mutable std::size_t _partsComponentCount = 0;

    static inline std::uint64_t s_placementChanges = 0;
};

} // namespace Platform
