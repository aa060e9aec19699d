// HudBandFade: which signs in the world fade out under the heads-up display's top band. A world-space
// canvas handed here (a land's price board, a ring on the ground) grows fainter as it passes under the
// band, so the band never cuts it in half. Depends on the user-interface component's display.
#pragma once

#include "Platform/UI/Canvas.h"

namespace Harvest {

/// Lets `canvas` fade out under the display's top band; nothing when there is no display.
void FadeUnderHudBand(Platform::Canvas& canvas);

} // namespace Harvest
