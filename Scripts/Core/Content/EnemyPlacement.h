// EnemyPlacement: one slime the level places: where it spawns, its strength, whether it comes back
// after death, and the key of the land connection it guards. Read from a level's "enemies" list.
#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Core/Content/EnemyTuning.h"

#include <string>

namespace Harvest {

class ContentNode;

struct EnemyPlacement {
    SlimeKind kind = SlimeKind::Small;
    /// Spawn point on the ground (its height is ignored: slimes stand on the ground).
    Platform::Vector3 position{0};
    bool shouldRespawn = true;
    /// The `landscapeKey` of the land connection a guard belongs to; a guard that does not respawn is
    /// gone at scene start once that land is open. Empty: it guards nothing.
    std::string landscapeKey;
};

/// Reads one placement; `groundSize` (width x, depth z, centred on the origin) bounds its position.
EnemyPlacement ReadEnemyPlacement(const ContentNode& node, Platform::Vector2 groundSize);

} // namespace Harvest
