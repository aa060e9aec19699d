/*
 * Searches outward from the spawn point with physics queries. Find tests the spawn point itself
 * for slimes alone, then takes the first ring spot that passes the slime, wall and straight-path
 * tests in that order. The tests are stateless apart from two reused result buffers.
 */
#include "Scripts/Game/Player/Handlers/RespawnSpot.h"

#include "Platform/Physics/Physics.h"
#include "Scripts/Helpers/GameLayers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Harvest {

using Platform::Collider;
using Platform::Physics;
using Platform::RaycastHit;
using Platform::Vector3;

namespace {

/// Spots tried on each ring around the spawn point.
constexpr int SpotsPerRing = 16;
/// Rings lie half a clearance apart, and never closer than this.
constexpr float MinRingStep = 0.25f;

bool Solid(const Collider* collider) {
    return collider && !collider->IsTrigger();
}

/// Walls and fences: the solid colliders on the engine's own layers (the game's layers hold the
/// farmer, the slimes, the crops, the drops, the ground and the sickle).
std::uint32_t WallMask() {
    // Works by exclusion: a layer missing from this list counts as wall, so a new game layer with
    // solid colliders must be added here or it blocks spots.
    return ~GameLayers::Mask({GameLayers::Player, GameLayers::Enemy, GameLayers::Plant, GameLayers::Drop,
                              GameLayers::Ground, GameLayers::Detection, GameLayers::Sickle});
}

} // namespace

RespawnSpot::RespawnSpot() {
    _found.reserve(32);
    _hits.reserve(32);
}

Vector3 RespawnSpot::Find(Vector3 spawn, float clearance, float searchRadius, Body body) {
    // The negated comparison also catches a clearance that is NaN.
    if (!(clearance > 0) || !std::isfinite(spawn.x) || !std::isfinite(spawn.y) || !std::isfinite(spawn.z))
        return spawn;
    if (ClearOfSlimes(spawn, clearance, body)) return spawn;
    // A clearance of 2 gives rings at 1, 2, 3 and so on; one of 0.2 gives steps of 0.25, which
    // bounds the number of queries.
    const float step = std::max(clearance * 0.5f, MinRingStep);
    for (float radius = step; radius <= searchRadius; radius += step)
        for (int i = 0; i < SpotsPerRing; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / SpotsPerRing;
            const Vector3 spot = spawn + Vector3{std::cos(angle), 0, std::sin(angle)} * radius;
            if (ClearOfSlimes(spot, clearance, body) && ClearOfWalls(spot, body) &&
                Reachable(spawn, spot, body))
                return spot;
        }
    return spawn;
}

bool RespawnSpot::ClearOfSlimes(Vector3 feet, float clearance, const Body& body) {
    const Vector3 centre = feet + Vector3{0, body.centreHeight, 0};
    // Adding the body's radius measures the gap from his surface: clearance 2 and radius 0.5
    // search 2.5 around his centre.
    Physics::OverlapSphere(centre, clearance + body.radius, GameLayers::Mask({GameLayers::Enemy}), _found);
    return std::none_of(_found.begin(), _found.end(), Solid);
}

bool RespawnSpot::ClearOfWalls(Vector3 feet, const Body& body) {
    Physics::OverlapSphere(feet + Vector3{0, body.centreHeight, 0}, body.radius, WallMask(), _found);
    return std::none_of(_found.begin(), _found.end(), Solid);
}

bool RespawnSpot::Reachable(Vector3 from, Vector3 to, const Body& body) {
    const Vector3 lift{0, body.centreHeight, 0};
    const Vector3 way = to - from;
    const float length = std::hypot(way.x, way.z);
    // A zero length would make the division below produce NaN.
    if (length <= 0) return true;
    // The ray runs one body radius past the spot. All hits are gathered, since a trigger may lie
    // in front of a solid fence.
    Physics::RaycastAll(from + lift, way / length, length + body.radius, WallMask(), _hits);
    return std::none_of(_hits.begin(), _hits.end(),
                        [](const RaycastHit& hit) { return Solid(hit.collider); });
}

} // namespace Harvest
