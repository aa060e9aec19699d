/*
 * Finds the overlapping proxy pairs for Bullet by querying two grids, one for moving and one for
 * resting proxies, and keeps them in a hashed pair cache. Creating, moving or destroying a proxy
 * only updates its box, the lists and some marks; new pairs appear when calculateOverlappingPairs
 * runs. That search adds pairs not already known, drops the parted ones, and last records the
 * boxes and filters it used. The next search relies on that record to skip cache lookups.
 */
#include "Platform/Physics/Internal/GridBroadphase.h"

#include "Platform/Physics/Internal/BulletMath.h"

#include <LinearMath/btAabbUtil2.h>
#include <algorithm>

namespace Platform::PhysicsDetail {

namespace {

Bounds BoundsOf(const btBroadphaseProxy& proxy) {
    return {FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
}

bool CanPair(const btBroadphaseProxy& proxy) {
    return proxy.m_collisionFilterGroup != 0 && proxy.m_collisionFilterMask != 0;
}

/// Picks out the pairs to drop: boxes apart, or no longer let through by the filter.
struct PartedPairs final : btOverlapCallback {
    const btOverlappingPairCache& cache;
    explicit PartedPairs(const btOverlappingPairCache& pairs) : cache(pairs) {}
    bool processOverlap(btBroadphasePair& pair) override {
        const btBroadphaseProxy& a = *pair.m_pProxy0;
        const btBroadphaseProxy& b = *pair.m_pProxy1;
        // Returning true tells the cache to remove the pair.
        return !TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax) ||
               !cache.needsBroadphaseCollision(pair.m_pProxy0, pair.m_pProxy1);
    }
};

} // namespace

GridBroadphase::GridBroadphase(float cellSize) : _movingGrid(cellSize), _restingGrid(cellSize) {
    _free.reserve(64);
    _moving.reserve(MovingGrid::ReservedBoxes);
    _filedMoving.reserve(MovingGrid::ReservedBoxes);
    _order.reserve(MovingGrid::ReservedBoxes);
}

GridBroadphase::~GridBroadphase() = default;

btBroadphaseProxy* GridBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int,
                                               void* userPointer, int collisionFilterGroup,
                                               int collisionFilterMask, btDispatcher*) {
    GridProxy* proxy;
    if (!_free.empty()) {
        proxy = _free.back();
        _free.pop_back();
    } else {
        // Growing a deque at its end leaves existing elements where they are, so pointers handed
        // out earlier stay valid.
        proxy = &_proxies.emplace_back();
        // Ids stay with their proxy: a proxy is given out again only once its pairs are gone.
        proxy->m_uniqueId = _nextId++;
    }
    proxy->m_clientObject = userPointer;
    proxy->m_collisionFilterGroup = collisionFilterGroup;
    proxy->m_collisionFilterMask = collisionFilterMask;
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    // Decided once, here: a later change of filter group does not move the proxy to the other
    // list, and destroyProxy relies on that to find it.
    proxy->resting = (collisionFilterGroup & btBroadphaseProxy::StaticFilter) != 0;
    // A reused proxy still carries the record of its former life, which must not make its new
    // pairs look known.
    proxy->searchedIn = Never;
    (proxy->resting ? _resting : _moving).push_back(proxy);
    if (proxy->resting) Unrecord(*proxy);
    return proxy;
}

void GridBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
    auto* proxy = static_cast<GridProxy*>(handle);
    // Pairs go before the proxy reaches the free list, because its next user takes over both its
    // address and its id.
    _pairs.removeOverlappingPairsContainingProxy(proxy, dispatcher);
    std::erase(proxy->resting ? _resting : _moving, proxy);
    if (proxy->resting) {
        // Otherwise the end of the next search would record a freed proxy, and a reused one could
        // be listed twice.
        if (proxy->awaitingRecord) std::erase(_restingToRecord, proxy);
        proxy->awaitingRecord = false;
        _restingChanged = true;
    }
    proxy->m_clientObject = nullptr;
    _free.push_back(proxy);
}

void GridBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                             btDispatcher*) {
    auto* proxy = static_cast<GridProxy*>(handle);
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    // Moving proxies need no mark: their grid is built anew in each search, and Known compares the
    // recorded boxes, not the current ones.
    if (proxy->resting) Unrecord(*proxy);
}

void GridBroadphase::Unrecord(GridProxy& proxy) {
    _restingChanged = true;
    proxy.searchedIn = Never;
    // The flag keeps a proxy in the list once, however often it changes between searches.
    if (proxy.awaitingRecord) return;
    proxy.awaitingRecord = true;
    _restingToRecord.push_back(&proxy);
}

void GridBroadphase::Record(GridProxy& proxy, std::uint64_t search) {
    proxy.searchedMin = proxy.m_aabbMin;
    proxy.searchedMax = proxy.m_aabbMax;
    proxy.searchedGroup = proxy.m_collisionFilterGroup;
    proxy.searchedMask = proxy.m_collisionFilterMask;
    proxy.searchedIn = search;
}

bool GridBroadphase::TookPart(GridProxy& proxy) {
    // A moving proxy must have been recorded by the search just before: in search 8 only 7 counts,
    // so one left out of search 7 fails. In search 1 an unrecorded proxy's Never equals _search -
    // 1, but its recorded filter is still zero and filed proxies have non-zero filters, so the
    // comparison below turns it down.
    bool took = proxy.resting ? proxy.searchedIn == Always : proxy.searchedIn == _search - 1;
    if (!took) return false;
    if (proxy.m_collisionFilterGroup == proxy.searchedGroup &&
        proxy.m_collisionFilterMask == proxy.searchedMask)
        return true;
    // A filter changed without the box moving: the pairs are found anew.
    if (proxy.resting) Unrecord(proxy);
    return false;
}

// Tests the boxes as recorded, not as they are now. Two proxies apart in the last search are not
// known, even if both took part, and must be added when they meet.
bool GridBroadphase::Known(GridProxy& a, GridProxy& b) {
    return TookPart(a) && TookPart(b) &&
           TestAabbAgainstAabb2(a.searchedMin, a.searchedMax, b.searchedMin, b.searchedMax);
}

void GridBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

// Walks the live lists, so visit must not create or destroy proxies.
template <typename Visit> void GridBroadphase::ForEachProxy(Visit&& visit) const {
    for (const auto* list : {&_moving, &_resting})
        for (GridProxy* proxy : *list)
            visit(*proxy);
}

void GridBroadphase::rayTest(const btVector3& rayFrom, const btVector3&, btBroadphaseRayCallback& callback,
                             const btVector3& aabbMin, const btVector3& aabbMax) {
    // Only casts by Bullet itself come here (the world's own queries read its grids), so every box is
    // tested; a swept box reaches `aabbMin` and `aabbMax` about the ray.
    ForEachProxy([&](GridProxy& proxy) {
        // Growing the box by the swept extents lets a single ray stand for the sweep: a box from 4
        // to 6 swept with -1 to 1 becomes 3 to 7.
        btVector3 bounds[2] = {proxy.m_aabbMin - aabbMax, proxy.m_aabbMax - aabbMin};
        btScalar distance = 1;
        if (btRayAabb2(rayFrom, callback.m_rayDirectionInverse, callback.m_signs, bounds, distance, 0,
                       callback.m_lambda_max))
            callback.process(&proxy);
    });
}

void GridBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                              btBroadphaseAabbCallback& callback) {
    ForEachProxy([&](GridProxy& proxy) {
        if (TestAabbAgainstAabb2(aabbMin, aabbMax, proxy.m_aabbMin, proxy.m_aabbMax))
            callback.process(&proxy);
    });
}

void GridBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    // The first box replaces the zero box instead of merging with it, which would pull the origin
    // into the result. With no proxies the zero box remains.
    bool first = true;
    aabbMin = aabbMax = btVector3(0, 0, 0);
    ForEachProxy([&](const GridProxy& proxy) {
        if (first) {
            aabbMin = proxy.m_aabbMin;
            aabbMax = proxy.m_aabbMax;
            first = false;
            return;
        }
        aabbMin.setMin(proxy.m_aabbMin);
        aabbMax.setMax(proxy.m_aabbMax);
    });
}

void GridBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Raised before any Known call, since TookPart takes _search - 1 as the previous search.
    ++_search;
    // Resting proxies are filed whatever their filter, which may change without their box moving.
    if (_restingChanged) {
        // Grid entries are indices into _resting, so any change to that list has to set
        // _restingChanged before the next query.
        _restingGrid.Build(_resting.size(), [&](std::size_t i) { return BoundsOf(*_resting[i]); });
        _restingChanged = false;
    }
    // Switched-off bodies (filter 0) stay out of the search.
    _filedMoving.clear();
    for (GridProxy* proxy : _moving)
        if (CanPair(*proxy)) _filedMoving.push_back(proxy);
    _movingGrid.Build(_filedMoving.size(), [&](std::size_t i) { return BoundsOf(*_filedMoving[i]); });
    // Taken in the order of where they are, so neighbouring proxies read the same cells one after the
    // other. The pair cache lets through only what the proxies' filters allow.
    _movingGrid.SpatialOrder(_order);
    for (std::int32_t at : _order) {
        GridProxy* proxy = _filedMoving[static_cast<std::size_t>(at)];
        Bounds bounds = BoundsOf(*proxy);
        _movingGrid.Query(bounds, [&](std::int32_t other) {
            // Two moving proxies find each other from both sides, and each finds itself. Indices 3
            // and 7 are handled only when at is 3.
            if (other <= at) return;
            GridProxy* partner = _filedMoving[static_cast<std::size_t>(other)];
            if (!Known(*proxy, *partner)) _pairs.addOverlappingPair(proxy, partner);
        });
        // Resting proxies are only looked up here and never start a query, so two of them are not
        // paired.
        _restingGrid.Query(bounds, [&](std::int32_t other) {
            GridProxy* partner = _resting[static_cast<std::size_t>(other)];
            if (!Known(*proxy, *partner)) _pairs.addOverlappingPair(proxy, partner);
        });
    }
    PartedPairs parted(_pairs);
    // Also drops pairs of a proxy that was left out of the search, once the cache's filter no
    // longer lets them through.
    _pairs.processAllOverlappingPairs(&parted, dispatcher);
    // Recording waits until the queries are done. Done earlier, it would replace the boxes Known
    // compares, and a pair that has just met could pass as known without being added.
    for (GridProxy* proxy : _filedMoving)
        Record(*proxy, _search);
    for (GridProxy* proxy : _restingToRecord) {
        // Always, not the search number, keeps a resting proxy known through later searches until
        // Unrecord resets it.
        Record(*proxy, Always);
        proxy->awaitingRecord = false;
    }
    _restingToRecord.clear();
}

} // namespace Platform::PhysicsDetail
