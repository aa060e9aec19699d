/*
 * Files boxes by the x/z cells they cover in a hashed table of buckets, so that a lookup need not
 * read every box. Insert hands out an index that stays the same through Move and returns to a free
 * list on Remove. File stores the cell range that Unfile later walks, so a change of bounds has to
 * happen between the two. Boxes covering too many cells go on a separate list instead.
 */
#include "Platform/Physics/Internal/ColliderGrid.h"

#include <algorithm>
#include <cmath>

namespace Platform::PhysicsDetail {

namespace {
// Boxes covering more cells than this are not filed cell by cell.
constexpr int MostCells = 1024;
// Keeps cell numbers far from overflow for absurd coordinates.
constexpr float FarthestCell = 1 << 20;
// Must be a power of two, since Bucket masks with the size minus one; growing by four keeps it so.
constexpr std::size_t FirstBucketCount = 1024;
} // namespace

ColliderGrid::ColliderGrid(float cellSize, std::size_t bucketCapacity)
    : _inverseCell(1 / cellSize), _bucketCapacity(bucketCapacity), _buckets(FirstBucketCount) {
    for (auto& bucket : _buckets)
        bucket.reserve(_bucketCapacity);
    _entries.reserve(256);
    _free.reserve(64);
    _oversized.reserve(8);
}

int ColliderGrid::CellOf(float coordinate) const {
    // Floor, not a plain cast, which rounds toward zero: with cells 2 wide, -1 becomes -0.5 and
    // belongs to cell -1, not to cell 0.
    return static_cast<int>(std::floor(std::clamp(coordinate * _inverseCell, -FarthestCell, FarthestCell)));
}

ColliderGrid::CellRange ColliderGrid::RangeOf(const Bounds& bounds) const {
    CellRange range{CellOf(bounds.min.x), CellOf(bounds.min.z), CellOf(bounds.max.x), CellOf(bounds.max.z),
                    false};
    // Both ends are inclusive, hence the + 1: cells 0 to 31 both ways make 1024 and are still
    // filed. Clamped coordinates can span about two million cells a side, so the product needs 64
    // bits.
    long long cells = static_cast<long long>(range.x1 - range.x0 + 1) * (range.z1 - range.z0 + 1);
    range.oversized = cells > MostCells;
    return range;
}

// The result may be empty (x1 below x0) when the range lies outside the extent.
ColliderGrid::CellRange ColliderGrid::Clip(CellRange range) const {
    range.x0 = std::max(range.x0, _minX);
    range.z0 = std::max(range.z0, _minZ);
    range.x1 = std::min(range.x1, _maxX);
    range.z1 = std::min(range.z1, _maxZ);
    return range;
}

std::size_t ColliderGrid::Bucket(int x, int z) const {
    // Unsigned arithmetic lets negative cells and overflow wrap harmlessly. Different cells may
    // land in the same bucket.
    auto hash = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    return hash & (_buckets.size() - 1);
}

std::int32_t ColliderGrid::Insert(std::int32_t id, const Bounds& bounds) {
    std::int32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::int32_t>(_entries.size());
        _entries.emplace_back();
    }
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    entry.id = id;
    entry.bounds = bounds;
    entry.used = true;
    File(index);
    return index;
}

// The next Insert may hand out this index again, so the caller must forget it.
void ColliderGrid::Remove(std::int32_t index) {
    Unfile(index);
    _entries[static_cast<std::size_t>(index)].used = false;
    _free.push_back(index);
}

void ColliderGrid::Move(std::int32_t index, const Bounds& bounds) {
    // Has to come first: it finds the buckets through the old range, which File overwrites.
    Unfile(index);
    _entries[static_cast<std::size_t>(index)].bounds = bounds;
    File(index);
}

void ColliderGrid::Clear() {
    // Skipping unused entries keeps an index from entering the free list twice.
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].used) Remove(static_cast<std::int32_t>(i));
}

void ColliderGrid::File(std::int32_t index) {
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    entry.range = RangeOf(entry.bounds);
    if (entry.range.oversized) {
        _oversized.push_back(index);
        return;
    }
    std::size_t cells = static_cast<std::size_t>(entry.range.x1 - entry.range.x0 + 1) *
                        static_cast<std::size_t>(entry.range.z1 - entry.range.z0 + 1);
    // Counts cells, not boxes: a box over 3 by 2 cells adds 6.
    _filed += cells;
    if (_filed > _buckets.size() * 2) Grow();
    for (int x = entry.range.x0; x <= entry.range.x1; ++x)
        for (int z = entry.range.z0; z <= entry.range.z1; ++z)
            _buckets[Bucket(x, z)].push_back(index);
    // While the extent is empty (max below min) the minimum is taken over outright: a first box
    // over cells 5 to 7 sets it to 5, where std::min would keep the initial 0. Removing boxes
    // never shrinks the extent.
    _minX = _maxX < _minX ? entry.range.x0 : std::min(_minX, entry.range.x0);
    _minZ = _maxZ < _minZ ? entry.range.z0 : std::min(_minZ, entry.range.z0);
    _maxX = std::max(_maxX, entry.range.x1);
    _maxZ = std::max(_maxZ, entry.range.z1);
}

void ColliderGrid::Unfile(std::int32_t index) {
    const Entry& entry = _entries[static_cast<std::size_t>(index)];
    if (entry.range.oversized) {
        std::erase(_oversized, index);
        return;
    }
    for (int x = entry.range.x0; x <= entry.range.x1; ++x)
        for (int z = entry.range.z0; z <= entry.range.z1; ++z) {
            auto& bucket = _buckets[Bucket(x, z)];
            // Order within a bucket carries no meaning, so the last index can fill the gap without
            // shifting the rest.
            auto found = std::find(bucket.begin(), bucket.end(), index);
            if (found == bucket.end()) continue;
            *found = bucket.back();
            bucket.pop_back();
            --_filed;
        }
}

void ColliderGrid::Grow() {
    // More buckets keep each short; every filed entry is filed again under the new hashing.
    for (auto& bucket : _buckets)
        bucket.clear();
    // Comes before the refiling because Bucket derives its mask from the new size. The stored
    // ranges stay valid, as the cell size does not change.
    _buckets.resize(_buckets.size() * 4);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        if (!entry.used || entry.range.oversized) continue;
        for (int x = entry.range.x0; x <= entry.range.x1; ++x)
            for (int z = entry.range.z0; z <= entry.range.z1; ++z)
                _buckets[Bucket(x, z)].push_back(static_cast<std::int32_t>(i));
    }
}

// A new stamp makes all earlier marks stale without touching the entries. When the counter wraps
// to 0 the marks are cleared, or an old one could match a later stamp.
void ColliderGrid::NextStamp() {
    if (++_stamp != 0) return;
    for (Entry& entry : _entries)
        entry.stamp = 0;
    _stamp = 1;
}

// Narrows t0 and t1, fractions of the way from `from` to `to`, to the part over the filed extent.
// With cells 2 wide and an extent of cells 0 to 4, x runs from 0 to 10; a segment from x = -5 to
// 15 keeps 0.25 to 0.75. On false they may already have been changed.
bool ColliderGrid::ClipToExtent(Vector3 from, Vector3 to, float& t0, float& t1) const {
    // Holds until a box has been filed cell by cell; oversized ones do not widen the extent.
    if (_maxX < _minX) return false;
    float cell = 1 / _inverseCell;
    float lo[2] = {static_cast<float>(_minX) * cell, static_cast<float>(_minZ) * cell};
    // The last cell counts in full, so its far edge is one cell further on.
    float hi[2] = {static_cast<float>(_maxX + 1) * cell, static_cast<float>(_maxZ + 1) * cell};
    float start[2] = {from.x, from.z}, delta[2] = {to.x - from.x, to.z - from.z};
    for (int i = 0; i < 2; ++i) {
        // With hardly any movement along this axis the division is useless; the start alone
        // decides.
        if (std::abs(delta[i]) < 1e-12f) {
            if (start[i] < lo[i] || start[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - start[i]) / delta[i], b = (hi[i] - start[i]) / delta[i];
        // A segment running toward lower coordinates meets the high edge first.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

} // namespace Platform::PhysicsDetail
