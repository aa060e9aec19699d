// ColliderGrid: the grid of the static colliders. It files world-space boxes, each with a small payload,
// by the cells of a uniform grid over the ground plane (x and z) that they cover, so "what lies near this
// box" or "along this segment" reads only the cells involved, however large the field. The buckets hold
// the boxes themselves, a few slots each side by side in one array (the rare crowded bucket spills into a
// chain of nodes from one pool made up front), so a query reads short runs of memory that lie together for
// neighbouring cells and touches an entry's payload only when its box overlaps. Cells hash into a bucket
// table that grows with the entries; boxes too large to file cell by cell (a whole floor) sit on one list
// that every query reads. No Bullet here.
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
        for (std::int32_t index : _oversized) {
            Entry& entry = _entries[static_cast<std::size_t>(index)];
            if (entry.bounds.Overlaps(bounds)) visit(entry.payload);
        }
        CellRange range = RangeOf(bounds);
        if (range.oversized) range = Clip(range);
        for (int x = range.x0; x <= range.x1; ++x)
            for (int z = range.z0; z <= range.z1; ++z)
                ForEachItem(Bucket(x, z), [&](const Item& item) {
                    // Another cell sharing the bucket, or no overlap.
                    if (item.x != x || item.z != z || !item.bounds.Overlaps(bounds)) return;
                    // An entry covering several of the cells read is visited only in the first of them.
                    if (x != std::max(CellOf(item.bounds.min.x), range.x0) ||
                        z != std::max(CellOf(item.bounds.min.z), range.z0))
                        return;
                    visit(_entries[static_cast<std::size_t>(item.entry)].payload);
                });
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
            ForEachItem(Bucket(x, z), [&](const Item& item) {
                if (item.x == x && item.z == z) VisitIfCrossed(item.entry, from, to, visit);
            });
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
    /// An entry as filed under one cell: its box, and the cell, as other cells may share the bucket.
    struct Item {
        Bounds bounds;
        std::int32_t entry;
        int x, z;
    };

    int CellOf(float coordinate) const { return _cells.CellOf(coordinate); }
    CellRange RangeOf(const Bounds& bounds) const { return _cells.RangeOf(bounds); }
    CellRange Clip(CellRange range) const;
    std::size_t Bucket(int x, int z) const { return GridCells::Bucket(x, z, _counts.size()); }
    template <typename Visit> void ForEachItem(std::size_t bucket, Visit&& visit) const {
        std::size_t count = _counts[bucket];
        const Item* slots = _slots.data() + bucket * SlotsPerBucket;
        for (std::size_t i = 0; i < std::min(count, SlotsPerBucket); ++i)
            visit(slots[i]);
        if (count > SlotsPerBucket)
            for (std::int32_t node = _spillHeads[bucket]; node >= 0; node = _spills[Index(node)].next)
                visit(_spills[Index(node)].item);
    }
    /// A spill node's place in the pool.
    static std::size_t Index(std::int32_t node) { return static_cast<std::size_t>(node); }
    void AddItem(std::size_t bucket, const Item& item);
    /// Takes out the item of `entry` filed under cell (x, z); false when there is none.
    bool RemoveItem(std::size_t bucket, std::int32_t entry, int x, int z);
    void File(std::int32_t entry);
    void Unfile(std::int32_t entry);
    void Grow();
    void NextStamp();
    bool ClipToExtent(Vector3 from, Vector3 to, float& t0, float& t1) const;
    template <typename Cell> void WalkCells(Vector3 from, Vector3 to, Cell&& cell) const;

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
    // As many as a cell of close-set crops holds, so filing a field seldom spills.
    static constexpr std::size_t SlotsPerBucket = 32;
    /// An item past its bucket's slots, chained to the bucket's next one (-1: the last).
    struct Spill {
        Item item;
        std::int32_t next;
    };
    /// Room for this many items past their buckets' slots before the pool grows.
    static constexpr std::size_t SpillRoom = 1024;
    /// Per bucket: its first SlotsPerBucket items, the number it holds, and the first of its spilled items.
    std::vector<Item> _slots;
    std::vector<std::uint32_t> _counts;
    std::vector<std::int32_t> _spillHeads;
    std::vector<Spill> _spills;
    std::vector<std::int32_t> _freeSpills;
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
} // namespace GridDetail

template <typename Payload>
ColliderGrid<Payload>::ColliderGrid(float cellSize)
    : _cells(cellSize), _slots(GridDetail::FirstBucketCount * SlotsPerBucket),
      _counts(GridDetail::FirstBucketCount), _spillHeads(GridDetail::FirstBucketCount, -1) {
    _spills.reserve(SpillRoom);
    _freeSpills.reserve(SpillRoom);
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
    // Grown at a quarter of the slots filed on average: buckets stay short and crowded ones (cells sharing
    // a bucket) within their slots, while the table stays small enough to sit in the caches.
    if (_filed > _counts.size() * 8) Grow();
    for (int x = entry.range.x0; x <= entry.range.x1; ++x)
        for (int z = entry.range.z0; z <= entry.range.z1; ++z)
            AddItem(Bucket(x, z), {entry.bounds, index, x, z});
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
        for (int z = entry.range.z0; z <= entry.range.z1; ++z)
            if (RemoveItem(Bucket(x, z), index, x, z)) --_filed;
}

template <typename Payload> void ColliderGrid<Payload>::AddItem(std::size_t bucket, const Item& item) {
    std::uint32_t& count = _counts[bucket];
    if (count < SlotsPerBucket) {
        _slots[bucket * SlotsPerBucket + count] = item;
    } else {
        std::int32_t node;
        if (!_freeSpills.empty()) {
            node = _freeSpills.back();
            _freeSpills.pop_back();
            _spills[Index(node)] = {item, _spillHeads[bucket]};
        } else {
            node = static_cast<std::int32_t>(_spills.size());
            _spills.push_back({item, _spillHeads[bucket]});
        }
        _spillHeads[bucket] = node;
    }
    ++count;
}

template <typename Payload>
bool ColliderGrid<Payload>::RemoveItem(std::size_t bucket, std::int32_t entry, int x, int z) {
    std::uint32_t& count = _counts[bucket];
    Item* slots = _slots.data() + bucket * SlotsPerBucket;
    auto matches = [&](const Item& item) { return item.entry == entry && item.x == x && item.z == z; };
    for (std::size_t i = 0; i < std::min<std::size_t>(count, SlotsPerBucket); ++i) {
        if (!matches(slots[i])) continue;
        // The bucket's last slot fills the gap, or its first spilled item when it has any.
        if (count > SlotsPerBucket) {
            std::int32_t head = _spillHeads[bucket];
            slots[i] = _spills[Index(head)].item;
            _spillHeads[bucket] = _spills[Index(head)].next;
            _freeSpills.push_back(head);
        } else {
            slots[i] = slots[count - 1];
        }
        --count;
        return true;
    }
    for (std::int32_t* link = &_spillHeads[bucket]; *link >= 0; link = &_spills[Index(*link)].next) {
        if (!matches(_spills[Index(*link)].item)) continue;
        std::int32_t node = *link;
        *link = _spills[Index(node)].next;
        _freeSpills.push_back(node);
        --count;
        return true;
    }
    return false;
}

template <typename Payload> void ColliderGrid<Payload>::Grow() {
    // More buckets keep each short; every filed entry is filed again under the new hashing.
    std::size_t buckets = _counts.size() * 4;
    _slots.assign(buckets * SlotsPerBucket, Item{});
    _counts.assign(buckets, 0);
    _spillHeads.assign(buckets, -1);
    _spills.clear();
    _freeSpills.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (!entry.used || entry.range.oversized) continue;
        for (int x = entry.range.x0; x <= entry.range.x1; ++x)
            for (int z = entry.range.z0; z <= entry.range.z1; ++z)
                AddItem(Bucket(x, z), {entry.bounds, static_cast<std::int32_t>(i), x, z});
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
