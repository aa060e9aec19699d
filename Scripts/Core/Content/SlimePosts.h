// SlimePosts: where a level's slimes stand at the start, checked against their sizes. Two slimes
// posted closer than their bodies' width start inside one another, and the physics then holds a
// contact for every two of them: a crowd on one point costs the square of its count. A slime on the
// start ground also keeps its detection zone off that ground's fields.
// Depends on the level layouts and the slimes' tuning.
#pragma once

#include "Scripts/Core/Content/EnemyTuning.h"
#include "Scripts/Core/Content/LevelContent.h"

namespace Harvest {

/// Refuses a level of `levels` in which two slimes' posts lie closer (on the ground) than the sum of
/// their bodies' radii, as `enemies` sizes them; touching bodies are fine. Throws a ContentError naming
/// the level's file and the position of the later of the two slimes.
/// Refuses as well a slime posted on the start ground (outside every land) whose detection zone, with
/// `enemies.fieldClearance` to spare, reaches a crop of that ground's fields.
void CheckSlimePosts(const LevelFile& levels, const EnemyTuning& enemies);

} // namespace Harvest
