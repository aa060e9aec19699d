/*
 * Answers sphere overlaps and ray casts in two passes: statics come from the grid with their
 * stored frames, moving colliders from a walk over the live bodies. Both passes first sort out
 * candidates by their boxes, then drop those that are switched off, on other layers or being
 * destroyed, and leave the exact test to the caller's visitor. Hits gather in _matches, which all
 * queries share, and are sorted so that the result does not depend on grid or body order. A
 * visitor must therefore not start another query.
 */
#include "Platform/Core/Log.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Internal/BulletMath.h"
#include "Platform/Physics/Internal/ShapeGeometry.h"
#include "Platform/Physics/Internal/Simulation.h"
#include "Platform/Physics/Internal/SimulationCommon.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Platform::PhysicsDetail {

namespace {

// An infinite ray reach becomes this long.
constexpr float LongestRay = 1.0e6f;

bool InMask(const GameObject& object, std::uint32_t layerMask) {
    // Mask 5 takes layers 0 and 2: 5 >> 2 is 1, while 5 >> 1 is 2, whose lowest bit is 0.
    return (layerMask >> object.Layer()) & 1u;
}

} // namespace

bool Simulation::Queryable(const ColliderProxy& proxy, std::uint32_t layerMask) const {
    // The same conditions as in MarkUsable. The walk up the parents in GoingAway comes last, after
    // the cheap checks.
    if (!proxy.live || proxy.mode == ColliderMode::None || (proxy.body && !proxy.body->live)) return false;
    const GameObject& object = proxy.owner->gameObject();
    return InMask(object, layerMask) && !GoingAway(object);
}

btTransform Simulation::WorldTransformOf(const ColliderProxy& proxy) const {
    // BodyFrame takes the body's offset out again; with Bullet's own transform a single part's
    // pose would count twice.
    return proxy.body ? BodyFrame(*proxy.body) * proxy.local : proxy.local;
}

template <typename Visit>
void Simulation::ForEachNear(const Bounds& bounds, std::uint32_t layerMask, Visit&& visit) {
    _statics.Query(bounds, [&](const StaticShape& shape) {
        // The slot cannot be empty: Teardown takes the grid entry out before DestroyCollider frees
        // the proxy.
        ColliderProxy& proxy = *_slots[static_cast<std::size_t>(shape.slot)];
        if (Queryable(proxy, layerMask)) visit(proxy, shape.frame);
    });
    ForEachMover(
        layerMask, [&](const Bounds& near) { return near.Overlaps(bounds); }, visit);
}

template <typename Accept, typename Visit>
void Simulation::ForEachMover(std::uint32_t layerMask, Accept&& accept, Visit&& visit) {
    // Moving colliders are few next to the statics and are read where they are now.
    ForEachLiveBody([&](BodyProxy& body) {
        // Worked out once per body and shared by its colliders. Body triggers have no Bullet
        // object, so this is how queries reach them.
        btTransform frame = BodyFrame(body);
        for (ColliderProxy* proxy : body.colliders) {
            if (!Moves(*proxy) || !Queryable(*proxy, layerMask)) continue;
            ShapeFrame placed = FrameOf(frame * proxy->local);
            if (accept(BoundsOf(proxy->dims, placed))) visit(*proxy, placed);
        }
    });
}

int Simulation::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                              std::vector<Collider*>& out) {
    out.clear();
    // A radius of 0 is allowed and tests a single point. NaN would pass the comparison with 0, so
    // it needs the finite check.
    if (!Math::IsFinite(center) || !std::isfinite(radius) || radius < 0) {
        Log::Warning("Physics.OverlapSphere: refused a non-finite centre or a negative or non-finite radius");
        return 0;
    }
    _matches.clear();
    // The box is only a first sieve: around (0, 1, 0) with radius 2 it spans (-2, -1, -2) to (2,
    // 3, 2), and its corners lie outside the sphere.
    ForEachNear({center - Vector3{radius}, center + Vector3{radius}}, layerMask,
                [&](ColliderProxy& proxy, const ShapeFrame& frame) {
                    if (SphereTouches(proxy.dims, frame, center, radius))
                        _matches.push_back({proxy.serial, proxy.owner, {}});
                });
    // Serials rise each time a collider is switched on, so results come in that order.
    std::sort(_matches.begin(), _matches.end(),
              [](const QueryMatch& a, const QueryMatch& b) { return a.serial < b.serial; });
    for (const QueryMatch& match : _matches)
        out.push_back(match.collider);
    return static_cast<int>(out.size());
}

int Simulation::CastRay(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask) {
    // Cleared before any early return, because RaycastAll copies the matches without looking at
    // the count. Infinity is accepted as a distance; only NaN is refused.
    _matches.clear();
    if (!Math::IsFinite(origin) || !Math::IsFinite(direction) || std::isnan(maxDistance)) {
        Log::Warning("Physics.Raycast: refused a non-finite origin, direction or distance");
        return 0;
    }
    Vector3 unit = Math::Normalize(direction);
    if (unit == Vector3{0} || maxDistance <= 0) return 0;
    float reach = std::min(maxDistance, LongestRay);
    // The segment needs a finite end, hence the limit on reach, which also shortens finite
    // distances beyond it.
    Vector3 end = origin + unit * reach;
    auto test = [&](ColliderProxy& proxy, const ShapeFrame& frame) {
        float distance = 0;
        Vector3 normal{0};
        if (RayEnters(proxy.dims, frame, origin, unit, reach, distance, normal))
            _matches.push_back(
                {proxy.serial, proxy.owner, {origin + unit * distance, normal, distance, proxy.owner}});
    };
    _statics.QuerySegment(origin, end, [&](const StaticShape& shape) {
        ColliderProxy& proxy = *_slots[static_cast<std::size_t>(shape.slot)];
        if (Queryable(proxy, layerMask)) test(proxy, shape.frame);
    });
    ForEachMover(
        layerMask, [&](const Bounds& near) { return SegmentCrosses(near, origin, end); }, test);
    // Nearest first, the serial settling ties: distances 5, 3, 3 with serials 1, 9, 4 come out as
    // serials 4, 9, 1.
    std::sort(_matches.begin(), _matches.end(), [](const QueryMatch& a, const QueryMatch& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.serial < b.serial;
    });
    return static_cast<int>(_matches.size());
}

bool Simulation::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                         RaycastHit& hit) {
    hit = {};
    if (CastRay(origin, direction, maxDistance, layerMask) == 0) return false;
    // The matches are sorted, so the first is the nearest. On a miss the caller is left with the
    // cleared hit.
    hit = _matches.front().hit;
    return true;
}

int Simulation::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                           std::vector<RaycastHit>& out) {
    out.clear();
    CastRay(origin, direction, maxDistance, layerMask);
    for (const QueryMatch& match : _matches)
        out.push_back(match.hit);
    return static_cast<int>(out.size());
}

} // namespace Platform::PhysicsDetail
