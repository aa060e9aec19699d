// SlimeTemplate: a slime as a template, and the level's slimes placed from its layout. A slime is a
// squashy translucent blob with a darker core and two eyes, bouncing while it runs, on a body tagged
// "Enemy" on the layer "Enemy"; its detection zone stays at its post. The strengths differ in size,
// colour, health, damage, speed, gold and experience.
// Depends on Core, Physics, Render, FixedEnemy, PlayerChecker, SlimeBounce and the land connections.
#pragma once

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Template.h"
#include "Scripts/Core/Content/EnemyPlacement.h"
#include "Scripts/Core/Content/EnemyTuning.h"

#include <span>

namespace Harvest {

/// A slime of `kind` with the shared values of `tuning`. The copy's root is the detection zone, to be
/// placed on the ground at the spawn point; the body (with the FixedEnemy) is its child and stands
/// with its origin FixedEnemy::RespawnHeight above the ground, where it reappears after a death.
Platform::Template MakeSlimeTemplate(SlimeKind kind, const EnemyTuning& tuning);

/// Puts one slime per placement under `parent` (the level root), at its spawn point in `parent`'s
/// space. A guard is handed the land connection below `parent` whose key it names; a key that names
/// none leaves it without one.
void PlaceSlimes(Platform::GameObject& parent, std::span<const EnemyPlacement> placements,
                 const EnemyTuning& tuning);

} // namespace Harvest
