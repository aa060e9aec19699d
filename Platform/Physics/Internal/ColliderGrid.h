// ColliderGrid: the grid of the static colliders. It files world-space boxes, each with a small payload,
// by the cells of a uniform grid over the ground plane (x and z) that they cover, so "what lies near this
// box" or "along this segment" reads only the cells involved, however large the field. The payload sits with
// the entry, so a query touches little memory. Cells hash into a bucket table that grows with the entries;
// boxes too large to file cell by cell (a whole floor) sit on one list that every query reads. No Bullet
// here.
#pragma once

#include "Platform/Physics/Internal/GridCells.h"
#include "Platform/Physics/Internal/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Platform::PhysicsDetail {

template <typename Payload> class ColliderGrid {
public:
    explicit ColliderGrid(float cellSize);

    /// Files `payload` under `bounds` and returns the entry, valid until removed.
    std::int32_t Insert(const Payload& payload, const Bounds& bounds);
    void Remove(std::int32_t entry);
    void Move(std::int32_t entry, const Bounds& bounds);
    Payload& PayloadOf(std::int32_t entry) { return _entries[static_cast<std::size_t>(entry)].payload; }

    /// Calls visit(payload) once for each entry whose bounds overlap `bounds`. `visit` must not change the
    /// grid.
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

    /// Calls visit(payload) once for each entry whose bounds the segment passes through.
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
    struct Entry {
        Payload payload{};
        Bounds bounds;
        CellRange range;
        std::uint32_t stamp = 0;
        bool used = false;
    };

    int CellOf(float coordinate) const { return _cells.CellOf(coordinate); }
    CellRange RangeOf(const Bounds& bounds) const { return _cells.RangeOf(bounds); }
    CellRange Clip(CellRange range) const;
    std::size_t Bucket(int x, int z) const { return GridCells::Bucket(x, z, _buckets.size()); }
    void File(std::int32_t entry);
    void Unfile(std::int32_t entry);
    void Grow();
    void ReserveBuckets();
    void NextStamp();
    bool ClipToExtent(Vector3 from, Vector3 to, float& t0, float& t1) const;
    template <typename Cell> void WalkCells(Vector3 from, Vector3 to, Cell&& cell) const;

    template <typename Visit> void VisitIf(std::int32_t index, const Bounds& bounds, Visit& visit) {
        Entry& entry = _entries[static_cast<std::size_t>(index)];
        if (entry.stamp == _stamp) return;
        entry.stamp = _stamp;
        if (entry.bounds.Overlaps(bounds)) visit(entry.payload);
    }
    template <typename Visit>
    void VisitIfCrossed(std::int32_t index, Vector3 from, Vector3 to, Visit& visit) {
        Entry& entry = _entries[static_cast<std::size_t>(index)];
        if (entry.stamp == _stamp) return;
        entry.stamp = _stamp;
        if (SegmentCrosses(entry.bounds, from, to)) visit(entry.payload);
    }

    GridCells _cells;
    std::vector<Entry> _entries;
    std::vector<std::int32_t> _free;
    std::vector<std::vector<std::int32_t>> _buckets;
    std::vector<std::int32_t> _oversized;
    std::size_t _filed = 0;
    std::uint32_t _stamp = 0;
    // Cells that ever held an entry; a segment is walked only across them.
    int _minX = 0, _minZ = 0, _maxX = -1, _maxZ = -1;
};

template <typename Payload>
template <typename Cell>
void ColliderGrid<Payload>::WalkCells(Vector3 from, Vector3 to, Cell&& cell) const {
    // Steps from cell to cell along the segment, in the order it crosses them.
    float fx = from.x * _cells.inverseCell, fz = from.z * _cells.inverseCell;
    float dx = (to.x - from.x) * _cells.inverseCell, dz = (to.z - from.z) * _cells.inverseCell;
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

namespace GridDetail {
inline constexpr std::size_t FirstBucketCount = 1024;
inline constexpr std::size_t ReservedPerBucket = 32;
} // namespace GridDetail

template <typename Payload>
ColliderGrid<Payload>::ColliderGrid(float cellSize)
    : _cells(cellSize), _buckets(GridDetail::FirstBucketCount) {
    ReserveBuckets();
    _entries.reserve(256);
    _free.reserve(64);
    _oversized.reserve(8);
}

template <typename Payload> CellRange ColliderGrid<Payload>::Clip(CellRange range) const {
    range.x0 = std::max(range.x0, _minX);
    range.z0 = std::max(range.z0, _minZ);
    range.x1 = std::min(range.x1, _maxX);
    range.z1 = std::min(range.z1, _maxZ);
    return range;
}

template <typename Payload>
std::int32_t ColliderGrid<Payload>::Insert(const Payload& payload, const Bounds& bounds) {
    std::int32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::int32_t>(_entries.size());
        _entries.emplace_back();
    }
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    entry.payload = payload;
    entry.bounds = bounds;
    entry.used = true;
    File(index);
    return index;
}

template <typename Payload> void ColliderGrid<Payload>::Remove(std::int32_t index) {
    Unfile(index);
    _entries[static_cast<std::size_t>(index)].used = false;
    _free.push_back(index);
}

template <typename Payload> void ColliderGrid<Payload>::Move(std::int32_t index, const Bounds& bounds) {
    Unfile(index);
    _entries[static_cast<std::size_t>(index)].bounds = bounds;
    File(index);
}

template <typename Payload> void ColliderGrid<Payload>::File(std::int32_t index) {
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    entry.range = RangeOf(entry.bounds);
    if (entry.range.oversized) {
        _oversized.push_back(index);
        return;
    }
    _filed += entry.range.Count();
    if (_filed > _buckets.size() * 2) Grow();
    for (int x = entry.range.x0; x <= entry.range.x1; ++x)
        for (int z = entry.range.z0; z <= entry.range.z1; ++z)
            _buckets[Bucket(x, z)].push_back(index);
    _minX = _maxX < _minX ? entry.range.x0 : std::min(_minX, entry.range.x0);
    _minZ = _maxZ < _minZ ? entry.range.z0 : std::min(_minZ, entry.range.z0);
    _maxX = std::max(_maxX, entry.range.x1);
    _maxZ = std::max(_maxZ, entry.range.z1);
}

template <typename Payload> void ColliderGrid<Payload>::Unfile(std::int32_t index) {
    const Entry& entry = _entries[static_cast<std::size_t>(index)];
    if (entry.range.oversized) {
        std::erase(_oversized, index);
        return;
    }
    for (int x = entry.range.x0; x <= entry.range.x1; ++x)
        for (int z = entry.range.z0; z <= entry.range.z1; ++z) {
            auto& bucket = _buckets[Bucket(x, z)];
            auto found = std::find(bucket.begin(), bucket.end(), index);
            if (found == bucket.end()) continue;
            *found = bucket.back();
            bucket.pop_back();
            --_filed;
        }
}

template <typename Payload> void ColliderGrid<Payload>::ReserveBuckets() {
    // Room for a few entries per bucket, so a collider filed into a cell it never touched before (a
    // slime coming back at its post, a water circle landing somewhere new) allocates nothing.
    for (auto& bucket : _buckets)
        bucket.reserve(GridDetail::ReservedPerBucket);
}

template <typename Payload> void ColliderGrid<Payload>::Grow() {
    // More buckets keep each short; every filed entry is filed again under the new hashing.
    for (auto& bucket : _buckets)
        bucket.clear();
    _buckets.resize(_buckets.size() * 4);
    ReserveBuckets();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (!entry.used || entry.range.oversized) continue;
        for (int x = entry.range.x0; x <= entry.range.x1; ++x)
            for (int z = entry.range.z0; z <= entry.range.z1; ++z)
                _buckets[Bucket(x, z)].push_back(static_cast<std::int32_t>(i));
    }
}

template <typename Payload> void ColliderGrid<Payload>::NextStamp() {
    if (++_stamp != 0) return;
    for (Entry& entry : _entries)
        entry.stamp = 0;
    _stamp = 1;
}

template <typename Payload>
bool ColliderGrid<Payload>::ClipToExtent(Vector3 from, Vector3 to, float& t0, float& t1) const {
    if (_maxX < _minX) return false;
    float cell = 1 / _cells.inverseCell;
    float lo[2] = {static_cast<float>(_minX) * cell, static_cast<float>(_minZ) * cell};
    float hi[2] = {static_cast<float>(_maxX + 1) * cell, static_cast<float>(_maxZ + 1) * cell};
    float start[2] = {from.x, from.z}, delta[2] = {to.x - from.x, to.z - from.z};
    for (int i = 0; i < 2; ++i) {
        if (std::abs(delta[i]) < 1e-12f) {
            if (start[i] < lo[i] || start[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - start[i]) / delta[i], b = (hi[i] - start[i]) / delta[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

} // namespace Platform::PhysicsDetail
