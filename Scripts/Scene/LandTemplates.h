// LandTemplates: builds a level's closed lands and loot piles. Each land is a piece of the ground with
// its fences (on every side that is not the ground's edge), its crop fields and the loot piles standing
// on it, and its connection: the area the player pays in, with its rings and a price board that shows
// what is still owed. Depends on the level's builders (areas, fields, fences), the land connection and
// the loot pile.
#pragma once

#include "Platform/Core/GameObject.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

/// Builds every land of `layout` and every loot pile below `root`, in the level's space.
void BuildLands(Platform::GameObject& root, const LevelLayout& layout, const Tuning& tuning);

} // namespace Harvest
