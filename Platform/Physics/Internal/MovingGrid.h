// MovingGrid: the grid of the moving colliders, filed anew at every step. Instead of a list per cell it
// counts the boxes per bucket and lays them out in one array, so refilling it reuses the same memory and
// allocates nothing once the arrays have grown to the crowd's size. No Bullet here.
#pragma once

#include "Platform/Physics/Internal/GridCells.h"
#include "Platform/Physics/Internal/ShapeGeometry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Platform::PhysicsDetail {

class MovingGrid {
public:
    /// Room for a crowd of this many boxes is made up front, so play reaches its busiest moments
    /// without growing the arrays.
    static constexpr std::size_t ReservedBoxes = 1024;

    explicit MovingGrid(float cellSize) : _cells(cellSize) {
        _bounds.reserve(ReservedBoxes);
        _ranges.reserve(ReservedBoxes);
        _stamps.reserve(ReservedBoxes);
        _oversized.reserve(ReservedBoxes);
        _items.reserve(ReservedBoxes * 4);
        _starts.reserve(ReservedBoxes * 8 + 1);
        _cursor.reserve(ReservedBoxes * 8);
    }

    /// Files boxes 0 .. count - 1 anew; `boundsOf(i)` gives box i.
    template <typename BoundsOf> void Build(std::size_t count, BoundsOf&& boundsOf) {
        _bounds.resize(count);
        _ranges.resize(count);
        _stamps.resize(count);
        _oversized.clear();
        std::size_t filed = 0;
        for (std::size_t i = 0; i < count; ++i) {
            _bounds[i] = boundsOf(i);
            _ranges[i] = _cells.RangeOf(_bounds[i]);
            if (_ranges[i].oversized)
                _oversized.push_back(static_cast<std::int32_t>(i));
            else
                filed += _ranges[i].Count();
        }
        // About two buckets per filed cell keeps them short.
        std::size_t buckets = 1024;
        while (buckets < filed * 2)
            buckets *= 2;
        _starts.assign(buckets + 1, 0);
        ForEachFiledCell([&](std::size_t, std::size_t bucket) { ++_starts[bucket + 1]; });
        for (std::size_t b = 0; b < buckets; ++b)
            _starts[b + 1] += _starts[b];
        _items.resize(filed);
        _cursor.assign(_starts.begin(), _starts.end() - 1);
        ForEachFiledCell([&](std::size_t box, std::size_t bucket) {
            _items[_cursor[bucket]++] = static_cast<std::int32_t>(box);
        });
    }

    /// Calls visit(index) once for each box whose bounds overlap `bounds`.
    template <typename Visit> void Query(const Bounds& bounds, Visit&& visit) {
        NextStamp();
        for (std::int32_t box : _oversized)
            VisitIf(box, bounds, visit);
        if (_starts.empty()) return;
        CellRange range = _cells.RangeOf(bounds);
        if (range.oversized) {
            // A query this large reads every box.
            for (std::size_t box = 0; box < _bounds.size(); ++box)
                VisitIf(static_cast<std::int32_t>(box), bounds, visit);
            return;
        }
        std::size_t buckets = _starts.size() - 1;
        for (int x = range.x0; x <= range.x1; ++x)
            for (int z = range.z0; z <= range.z1; ++z) {
                std::size_t bucket = GridCells::Bucket(x, z, buckets);
                for (std::size_t k = _starts[bucket]; k < _starts[bucket + 1]; ++k)
                    VisitIf(_items[k], bounds, visit);
            }
    }

    /// Every box once, row by row of the cells they lie in, then the oversized ones. Work done box by box
    /// in this order reads neighbouring cells of the other grids one after the other, not all over.
    void SpatialOrder(std::vector<std::int32_t>& out) {
        out.clear();
        NextStamp();
        for (std::int32_t box : _items) {
            auto index = static_cast<std::size_t>(box);
            if (_stamps[index] == _stamp) continue;
            _stamps[index] = _stamp;
            out.push_back(box);
        }
        out.insert(out.end(), _oversized.begin(), _oversized.end());
    }

private:
    void NextStamp() {
        if (++_stamp != 0) return;
        std::fill(_stamps.begin(), _stamps.end(), 0u);
        _stamp = 1;
    }
    template <typename Cell> void ForEachFiledCell(Cell&& cell) const {
        std::size_t buckets = _starts.size() - 1;
        for (std::size_t box = 0; box < _ranges.size(); ++box) {
            const CellRange& range = _ranges[box];
            if (range.oversized) continue;
            for (int x = range.x0; x <= range.x1; ++x)
                for (int z = range.z0; z <= range.z1; ++z)
                    cell(box, GridCells::Bucket(x, z, buckets));
        }
    }
    template <typename Visit> void VisitIf(std::int32_t box, const Bounds& bounds, Visit& visit) {
        auto index = static_cast<std::size_t>(box);
        if (_stamps[index] == _stamp) return;
        _stamps[index] = _stamp;
        if (_bounds[index].Overlaps(bounds)) visit(box);
    }

    GridCells _cells;
    std::vector<Bounds> _bounds;
    std::vector<CellRange> _ranges;
    std::vector<std::uint32_t> _stamps;
    std::vector<std::int32_t> _oversized;
    std::vector<std::size_t> _starts;
    std::vector<std::size_t> _cursor;
    std::vector<std::int32_t> _items;
    std::uint32_t _stamp = 0;
};

} // namespace Platform::PhysicsDetail
