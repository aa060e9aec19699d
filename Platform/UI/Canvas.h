// Canvas: the root of a UI tree. A screen-space canvas covers the screen: each frame the UI system
// puts its Transform at the screen centre in pixels, scaled by the scale factor of its CanvasScaler
// (1 without one), and sizes it to the screen divided by that factor, so world positions below it are
// screen pixels with the origin bottom-left. A world-space canvas stands where its Transform puts it in
// the 3D world, sized by its RectTransform in world units (a health bar above a character).
// Depends on Core and RectTransform; registers itself with the UISystem while enabled.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/UI/TopBandFade.h"

#include <cstdint>

namespace Platform {

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpace;
    /// Canvases of one render mode draw in this order, higher on top; ties keep creation order.
    /// World-space canvases draw before (under) screen-space ones.
    int sortingOrder = 0;
    /// For a world-space root canvas: the band at the top of the screen it fades out under; none by
    /// default.
    TopBandFade topBandFade;

    /// Canvas reference units to screen pixels; 1 for a world-space canvas or without a scaler.
    float ScaleFactor() const;
    /// Places a screen-space root canvas over the screen (see above); nothing for other canvases.
    void FitToScreen();
    /// True when no enabled canvas sits above this one; a nested canvas draws as part of its root.
    bool IsRootCanvas() const;
    /// Creation order, the tie-break of the draw order.
    std::uint64_t Sequence() const { return _sequence; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _sequence = 0;
};

} // namespace Platform
