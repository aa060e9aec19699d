// LevelCopies: a level laid out several times side by side on one ground, for measuring how a cost grows
// with the content of a level: every field, land (with its fields, ring and price), loot pile and slime
// is copied, the copies a ground apart in a grid, each copy's keys made its own. The spawn point and the
// sell and upgrade points stay those of the first copy.
#pragma once

#include "Scripts/Core/Content/LevelContent.h"

namespace HarvestBench {

/// `level` laid out `copies` times (at least 1).
Harvest::LevelLayout LaidOutInCopies(const Harvest::LevelLayout& level, int copies);

} // namespace HarvestBench
