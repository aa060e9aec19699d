// RespawnSpot: where a respawn brings the farmer back. The spawn point while no slime stands within the
// clearance of it; otherwise the nearest spot around it, ring by ring, that no slime stands near, that
// no wall or fence takes, and that he could walk to from the spawn point in a straight line (so never a
// spot behind the fence of a closed land). When no spot within the search radius is free, the spawn
// point. A slime or a crowd that has taken the spawn point so never meets him the moment he is back.
// Depends on the physics queries and the game's layers.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/RaycastHit.h"

#include <vector>

namespace Harvest {

class RespawnSpot {
public:
    /// The farmer's body: the radius of its collider and the height of its centre above his feet.
    struct Body {
        float radius = 0.5f;
        float centreHeight = 1.f;
    };

    /// Reserves the query buffers, so that a respawn allocates nothing.
    RespawnSpot();

    /// The spot for `spawn` (his feet), with `clearance` world units kept from every slime's body and
    /// free spots looked for up to `searchRadius` away. A clearance of 0 or less keeps the spawn point.
    Platform::Vector3 Find(Platform::Vector3 spawn, float clearance, float searchRadius, Body body);

private:
    bool ClearOfSlimes(Platform::Vector3 feet, float clearance, const Body& body);
    bool ClearOfWalls(Platform::Vector3 feet, const Body& body);
    bool Reachable(Platform::Vector3 from, Platform::Vector3 to, const Body& body);

    std::vector<Platform::Collider*> _found;
    std::vector<Platform::RaycastHit> _hits;
};

} // namespace Harvest
