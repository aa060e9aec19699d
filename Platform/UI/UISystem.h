// UISystem: the engine system that runs the UI each frame, right after input is read (add it after the
// InputSystem). Its frame begin fits screen-space canvases to the screen, places slider fills, and lays
// the canvases out again (anchored positions held) when something that places an element changed since
// the last time: an element's anchors, pivot or size, a new component, a new parent, a canvas switched on
// or off. Then it hit-tests the pointer: a press and a release over the same Button click it, if the
// button and every canvas group above it are interactable both when the press began and when it ended.
// It also
// builds the draw list a renderer draws. Topmost means drawn last: world-space canvases before
// screen-space ones, each by sorting order, then the tree depth-first. Only screen-space canvases take
// the pointer. Depends on Core, Input (the pointer facade) and the UI components.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/UIDrawList.h"

#include <cstdint>
#include <vector>

namespace Platform {

class Button;
class Canvas;
class Graphic;
class Slider;

class UISystem final : public EngineSystem {
public:
    /// Picks up the canvases already enabled in the current engine, if there is one.
    UISystem();

    void BeginFrame(float deltaTime) override;

    /// The layout pass (also run at every frame begin): walks the canvases only when something changed
    /// since its last walk. Allocates nothing once its list of sliders has grown.
    void UpdateLayout();
    /// The topmost graphic at a screen point (pixels, origin bottom-left) that catches the pointer:
    /// a raycast target, active and enabled, under canvas groups that all block raycasts, on a
    /// screen-space canvas. Alpha plays no part. nullptr when there is none.
    const Graphic* RaycastAt(Vector2 screenPoint) const;
    /// The nearest active and enabled Button on the graphic's object or an ancestor, or nullptr.
    static Button* ButtonFor(const Graphic* graphic);
    /// Whether the pointer, at this frame's position, is over a graphic that catches it.
    bool IsPointerOverUI() const;

    /// Fills `out` (cleared first) with the visible graphics in draw order; skips inactive objects,
    /// disabled graphics and items whose final alpha is 0. A world-space canvas with a top band fade is
    /// judged against the main camera. With enough capacity reserved it allocates
    /// nothing. Canvas order is the one taken at the last layout pass.
    void BuildDrawList(std::vector<UIDrawItem>& out) const;

    /// Enabled canvases in draw order, nested ones included (they draw as part of their root).
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

private:
    friend class Canvas;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void SortCanvases();
    void HandlePointer();
    void Release(const Graphic* hit);
    template <typename F> void ForEachGraphic(F&& visit) const;

    /// What the last layout walk saw: the engine's counts of components made and of new parents, and the
    /// count of placement changes. A walk with all three the same would move nothing.
    struct LayoutStamp {
        std::uint64_t components = 0;
        std::uint64_t parents = 0;
        std::uint64_t placements = 0;
        bool operator==(const LayoutStamp&) const = default;
    };
    LayoutStamp CurrentStamp() const;

    std::vector<Canvas*> _canvases;
    LayoutStamp _laidOut;
    bool _layoutStale = true;
    /// The sliders the last walk met: their values and ranges are plain fields, so their fills are
    /// checked every frame.
    std::vector<Ref<Slider>> _sliders;
    Ref<Button> _pressed;
};

} // namespace Platform
