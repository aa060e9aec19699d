// ColliderGrid: files world-space boxes by the cells of a uniform grid over the ground plane (x and z)
// that they cover, so "what lies near this box" or "along this segment" reads only the cells involved,
// however large the field. Cells hash into a bucket table that grows with the entries; boxes too large to
// file cell by cell (a whole floor) sit on one list that every query reads. No Bullet here.
#pragma once

#include "Platform/Physics/Internal/ShapeGeometry.h"

#include <cstdint>
#include <vector>

namespace Platform::PhysicsDetail {

class ColliderGrid {
public:
    /// `bucketCapacity` entries are kept ready in every bucket, so a grid refilled at every step (the
    /// moving colliders) allocates nothing once warm.
    ColliderGrid(float cellSize, std::size_t bucketCapacity);

    /// Files `id` under `bounds` and returns the entry, valid until removed.
    std::int32_t Insert(std::int32_t id, const Bounds& bounds);
    void Remove(std::int32_t entry);
    void Move(std::int32_t entry, const Bounds& bounds);
    /// Removes every entry, keeping the memory for the next fill.
    void Clear();

    /// Calls visit(id) once for each entry whose bounds overlap `bounds`. `visit` must not change the grid.
    template <typename Visit> void Query(const Bounds& bounds, Visit&& visit) {
        NextStamp();
        for (std::int32_t entry : _oversized)
            VisitIf(entry, bounds, visit);
        CellRange range = RangeOf(bounds);
        if (range.oversized) range = Clip(range);
        for (int x = range.x0; x <= range.x1; ++x)
            for (int z = range.z0; z <= range.z1; ++z)
                for (std::int32_t entry : _buckets[Bucket(x, z)])
                    VisitIf(entry, bounds, visit);
    }

    /// Calls visit(id) once for each entry whose bounds the segment passes through.
    template <typename Visit> void QuerySegment(Vector3 from, Vector3 to, Visit&& visit) {
        NextStamp();
        for (std::int32_t entry : _oversized)
            VisitIfCrossed(entry, from, to, visit);
        // Only the part of the segment over filed cells needs walking.
        float t0 = 0, t1 = 1;
        if (!ClipToExtent(from, to, t0, t1)) return;
        Vector3 a = from + (to - from) * t0, b = from + (to - from) * t1;
        WalkCells(a, b, [&](int x, int z) {
            for (std::int32_t entry : _buckets[Bucket(x, z)])
                VisitIfCrossed(entry, from, to, visit);
        });
    }

private:
    struct CellRange {
        int x0, z0, x1, z1;
        bool oversized;
    };
    struct Entry {
        std::int32_t id = -1;
        Bounds bounds;
        CellRange range{};
        std::uint32_t stamp = 0;
        bool used = false;
    };

    int CellOf(float coordinate) const;
    CellRange RangeOf(const Bounds& bounds) const;
    CellRange Clip(CellRange range) const;
    std::size_t Bucket(int x, int z) const;
    void File(std::int32_t entry);
    void Unfile(std::int32_t entry);
    void Grow();
    void NextStamp();
    bool ClipToExtent(Vector3 from, Vector3 to, float& t0, float& t1) const;
    template <typename Cell> void WalkCells(Vector3 from, Vector3 to, Cell&& cell) const;

    template <typename Visit> void VisitIf(std::int32_t index, const Bounds& bounds, Visit& visit) {
        Entry& entry = _entries[static_cast<std::size_t>(index)];
        if (entry.stamp == _stamp) return;
        entry.stamp = _stamp;
        if (entry.bounds.Overlaps(bounds)) visit(entry.id);
    }
    template <typename Visit>
    void VisitIfCrossed(std::int32_t index, Vector3 from, Vector3 to, Visit& visit) {
        Entry& entry = _entries[static_cast<std::size_t>(index)];
        if (entry.stamp == _stamp) return;
        entry.stamp = _stamp;
        if (SegmentCrosses(entry.bounds, from, to)) visit(entry.id);
    }

    float _inverseCell;
    std::size_t _bucketCapacity;
    std::vector<Entry> _entries;
    std::vector<std::int32_t> _free;
    std::vector<std::vector<std::int32_t>> _buckets;
    std::vector<std::int32_t> _oversized;
    std::size_t _filed = 0;
    std::uint32_t _stamp = 0;
    // Cells that ever held an entry; a segment is walked only across them.
    int _minX = 0, _minZ = 0, _maxX = -1, _maxZ = -1;
};

template <typename Cell> void ColliderGrid::WalkCells(Vector3 from, Vector3 to, Cell&& cell) const {
    // Steps from cell to cell along the segment, in the order it crosses them.
    float fx = from.x * _inverseCell, fz = from.z * _inverseCell;
    float dx = (to.x - from.x) * _inverseCell, dz = (to.z - from.z) * _inverseCell;
    int x = CellOf(from.x), z = CellOf(from.z);
    int endX = CellOf(to.x), endZ = CellOf(to.z);
    int stepX = dx > 0 ? 1 : -1, stepZ = dz > 0 ? 1 : -1;
    const float never = 1e30f;
    float deltaX = dx != 0 ? std::abs(1 / dx) : never, deltaZ = dz != 0 ? std::abs(1 / dz) : never;
    float nextX =
        dx != 0 ? ((dx > 0 ? static_cast<float>(x + 1) - fx : fx - static_cast<float>(x)) * deltaX) : never;
    float nextZ =
        dz != 0 ? ((dz > 0 ? static_cast<float>(z + 1) - fz : fz - static_cast<float>(z)) * deltaZ) : never;
    int budget = std::abs(endX - x) + std::abs(endZ - z) + 1;
    for (int i = 0; i < budget; ++i) {
        cell(x, z);
        if (x == endX && z == endZ) return;
        if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
    }
}

} // namespace Platform::PhysicsDetail
