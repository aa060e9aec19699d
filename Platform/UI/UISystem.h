// UISystem: the engine system that runs the UI each frame, right after input is read (add it after the
// InputSystem). Its frame begin lays every canvas out (screen-space canvases fitted to the screen,
// anchored positions held, slider fills placed), then hit-tests the pointer: a press and a release over
// the same Button click it, if the button and every canvas group above it are interactable both when
// the press began and when it ended. It also
// builds the draw list a renderer draws. Topmost means drawn last: world-space canvases before
// screen-space ones, each by sorting order, then the tree depth-first. Only screen-space canvases take
// the pointer. Depends on Core, Input (the pointer facade) and the UI components.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/UIDrawList.h"

#include <vector>

namespace Platform {

class Button;
class Canvas;
class Graphic;

class UISystem final : public EngineSystem {
public:
    /// Picks up the canvases already enabled in the current engine, if there is one.
    UISystem();

    void BeginFrame(float deltaTime) override;

    /// The layout pass (also run at every frame begin). Allocates nothing.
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
    /// disabled graphics and items whose final alpha is 0. With enough capacity reserved it allocates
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

    std::vector<Canvas*> _canvases;
    Ref<Button> _pressed;
};

} // namespace Platform
