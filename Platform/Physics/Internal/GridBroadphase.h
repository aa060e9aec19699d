// GridBroadphase: Bullet's broadphase for this world, on uniform grids over the ground plane instead of
// a tree. Every step the moving proxies are filed anew in one grid and each is tested against its
// neighbours there and in the grid of the resting (static) proxies, which is filed again only when one of
// them changes. A pair both of whose proxies took part in the last search, overlapping then with the same
// filters, is still in the cache and is not looked up again. A tree's cost per body grows with the depth of
// the tree, so a field ten times the size costs more than ten times as much; the grids' cost per body stays
// the same. Pairs that no longer overlap leave the pair cache at the end of the search, so the cache holds
// exactly the overlapping pairs its filter lets through. Only Platform/Physics includes this, and the
// benchmark that steps bare Bullet with it.
#pragma once

#include "Platform/Physics/Internal/MovingGrid.h"

#include <btBulletCollisionCommon.h>
#include <cstdint>
#include <deque>
#include <vector>

namespace Platform::PhysicsDetail {

class GridBroadphase final : public btBroadphaseInterface {
public:
    explicit GridBroadphase(float cellSize);
    ~GridBroadphase() override;
    GridBroadphase(const GridBroadphase&) = delete;
    GridBroadphase& operator=(const GridBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPointer, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& callback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override { return &_pairs; }
    const btOverlappingPairCache* getOverlappingPairCache() const override { return &_pairs; }
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    /// Search numbers: a proxy that never took part unchanged, and a resting one unchanged since.
    static constexpr std::uint64_t Never = 0, Always = ~std::uint64_t{0};

    struct GridProxy : btBroadphaseProxy {
        /// Made in the static filter group: filed with the resting proxies, never paired with another.
        bool resting = false;
        /// The box and filter the proxy had in search `searchedIn` (Always: a resting proxy unchanged since
        /// it was last recorded).
        btVector3 searchedMin{0, 0, 0}, searchedMax{0, 0, 0};
        int searchedGroup = 0, searchedMask = 0;
        std::uint64_t searchedIn = Never;
        bool awaitingRecord = false;
    };

    /// Took part in the last search with the filter it has now.
    bool TookPart(GridProxy& proxy);
    /// The pair is in the cache already: both proxies overlapped in the last search, as they were.
    bool Known(GridProxy& a, GridProxy& b);
    void Record(GridProxy& proxy, std::uint64_t search);
    /// A resting proxy changed: its pairs are looked up again until the end of the next search.
    void Unrecord(GridProxy& proxy);

    /// Calls visit(proxy) for every proxy in use.
    template <typename Visit> void ForEachProxy(Visit&& visit) const;

    btHashedOverlappingPairCache _pairs;
    /// Stable addresses: the pair cache and Bullet's objects hold on to them.
    std::deque<GridProxy> _proxies;
    std::vector<GridProxy*> _free;
    std::vector<GridProxy*> _moving, _resting;
    /// The moving proxies filed in this step's grid, by their index there.
    std::vector<GridProxy*> _filedMoving;
    MovingGrid _movingGrid, _restingGrid;
    std::vector<std::int32_t> _order;
    /// Resting proxies to record at the end of the search.
    std::vector<GridProxy*> _restingToRecord;
    std::uint64_t _search = 0;
    bool _restingChanged = false;
    int _nextId = 1;
};

} // namespace Platform::PhysicsDetail
