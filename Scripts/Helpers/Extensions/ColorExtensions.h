// ColorExtensions: small helpers on colours (a copy with the alpha replaced).
// Depends on Platform/Core math only.
#pragma once

#include "Platform/Core/Math.h"

namespace Harvest::ColorExtensions {

/// `color` with its alpha replaced by `a` (0..1); r, g and b are kept.
Platform::Color SetAlpha(Platform::Color color, float a);

} // namespace Harvest::ColorExtensions
