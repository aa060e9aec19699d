/*
 * Clamps a group's alpha to 0..1; infinities are ignored like NaN.
 */
#include "Platform/UI/CanvasGroup.h"

#include <cmath>

namespace Platform {

void CanvasGroup::SetAlpha(float alpha) {
    if (!std::isfinite(alpha)) return;
    _alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha);
}

} // namespace Platform
