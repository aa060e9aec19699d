// HudLayout: builds the heads-up display inside the in-game panel for a portrait screen: the
// experience bar with the player's level in a badge under the level counter, gold, eggplant and tomato
// counters down the left edge, wheat and corn down the right, each counter with an icon drawn in its
// kind's colour; and hands every element and the display's timings to the user interface component.
// The floating health bar belongs to the player and is found by the user interface at scene start.
#pragma once

#include "Platform/Core/Transform.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

class UIManager;

/// Builds the display under `inGame` and wires it into `ui`; the counters start slid out of view.
void BuildHud(Platform::Transform& inGame, UIManager& ui, const HudTuning& tuning);

} // namespace Harvest
