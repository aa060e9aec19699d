// HudLayout: builds the heads-up display inside the in-game panel for a portrait screen: the
// experience bar with the player's level in a badge under the level counter, gold, eggplant and tomato
// counters down the left edge, wheat and corn down the right, each counter with the item's own icon
// (the one the price boards show too); marks the band across the top that those take, for signs in the
// world to fade under; and hands every element and the display's timings to the heads-up display.
// The floating health bar belongs to the player, whose readout hands it over at scene start.
#pragma once

#include "Platform/Core/Transform.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

class HeadsUpDisplay;

/// Builds the display under `inGame` and wires it into `hud`; the counters start slid out of view.
void BuildHud(Platform::Transform& inGame, HeadsUpDisplay& hud, const HudTuning& tuning);

} // namespace Harvest
