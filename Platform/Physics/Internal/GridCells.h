// GridCells: the cell arithmetic shared by the physics grids: which cells of a uniform grid over the
// ground plane (x and z) a box covers, and which bucket of a table a cell falls in. No Bullet here.
#pragma once

#include "Platform/Physics/Internal/ShapeGeometry.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace Platform::PhysicsDetail {

/// The cells a box covers, both ends included.
struct CellRange {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    /// Too many cells to file one by one (a whole floor): such boxes are kept on a list of their own.
    bool oversized = false;
    std::size_t Count() const {
        return static_cast<std::size_t>(x1 - x0 + 1) * static_cast<std::size_t>(z1 - z0 + 1);
    }
};

struct GridCells {
    /// The cell of the physics world's grids, in units: a few crops or characters wide.
    static constexpr float WorldCell = 4;
    /// Boxes covering more cells than this are not filed cell by cell.
    static constexpr long long MostCells = 1024;
    /// Keeps cell numbers far from overflow for absurd (or non-finite) coordinates.
    static constexpr float FarthestCell = 1 << 20;

    float inverseCell;

    explicit GridCells(float cellSize) : inverseCell(1 / cellSize) {}

    int CellOf(float coordinate) const {
        // Written so that NaN, which no comparison holds for, lands on the first cell too.
        float scaled = coordinate * inverseCell;
        if (!(scaled >= -FarthestCell)) scaled = -FarthestCell;
        if (scaled > FarthestCell) scaled = FarthestCell;
        return static_cast<int>(std::floor(scaled));
    }
    CellRange RangeOf(const Bounds& bounds) const {
        CellRange range{CellOf(bounds.min.x), CellOf(bounds.min.z), CellOf(bounds.max.x),
                        CellOf(bounds.max.z)};
        long long cells = static_cast<long long>(range.x1 - range.x0 + 1) * (range.z1 - range.z0 + 1);
        range.oversized = cells > MostCells;
        return range;
    }
    /// Bucket of a cell in a table of `bucketCount` buckets (a power of two). The table is laid over the
    /// ground as rows of cells, wrapping round: neighbouring cells get neighbouring buckets, so a query
    /// over a few cells reads memory that sits together however large the field.
    static std::size_t Bucket(int x, int z, std::size_t bucketCount) {
        auto rowWidth = std::size_t{1} << (std::countr_zero(bucketCount) / 2);
        auto cell = static_cast<std::size_t>(static_cast<std::uint32_t>(x)) +
                    static_cast<std::size_t>(static_cast<std::uint32_t>(z)) * rowWidth;
        return cell & (bucketCount - 1);
    }
};

} // namespace Platform::PhysicsDetail
