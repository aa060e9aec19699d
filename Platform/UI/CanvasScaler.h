// CanvasScaler: how a screen-space canvas scales with the screen. The layout is made for a reference
// resolution; the scale factor blends, in log space, between fitting the width (match 0) and fitting
// the height (match 1): factor = 2^lerp(log2(W / refW), log2(H / refH), match).
// Depends on Core and the screen size (Platform::Screen).
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace Platform {

class CanvasScaler : public Component {
public:
    /// The resolution the layout was made for, in pixels (portrait).
    Vector2 referenceResolution{1080, 1920};
    /// 0 matches the width, 1 the height; values outside 0..1 are clamped, NaN reads as 0.
    float matchWidthOrHeight = 0.f;

    /// Reference units to pixels for the current screen; 1 when the reference resolution is unusable.
    float ScaleFactor() const;
    /// The same for a given screen size in pixels.
    float ScaleFactorFor(float screenWidth, float screenHeight) const;
};

} // namespace Platform
