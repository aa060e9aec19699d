/*
 * Turns a screen size into a canvas scale factor.
 */
#include "Platform/UI/CanvasScaler.h"

#include "Platform/Render/Screen.h"

#include <cmath>

namespace Platform {

float CanvasScaler::ScaleFactor() const {
    return ScaleFactorFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    float refWidth = referenceResolution.x;
    float refHeight = referenceResolution.y;
    // The negated comparisons also reject NaN, so the logarithms below see positive sizes only.
    if (!(refWidth > 0) || !(refHeight > 0) || !std::isfinite(refWidth) || !std::isfinite(refHeight) ||
        !(screenWidth > 0) || !(screenHeight > 0))
        return 1.f;
    float match = std::isfinite(matchWidthOrHeight) ? Math::Clamp01(matchWidthOrHeight) : 0.f;
    float logWidth = std::log2(screenWidth / refWidth);
    float logHeight = std::log2(screenHeight / refHeight);
    // With match 0.5, a screen twice the reference width and of equal height has logs 1 and 0,
    // giving 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace Platform
