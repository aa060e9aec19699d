// Ray: a half-line as an origin and a direction, the value the line and ray-query helpers work on.
// Depends on Platform/Core math only.
#pragma once

#include "Platform/Core/Math.h"

namespace Harvest {

/// A ray in world space. The direction is kept as given: it is not normalised on construction.
struct Ray {
    Platform::Vector3 origin{0};
    Platform::Vector3 direction{0, 0, 1};
};

} // namespace Harvest
