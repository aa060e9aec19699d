// WalkGrid: the ground in half-unit cells, for finding where a walker can go: cells are shut by
// rectangles laid over them (counted, so two overlapping ones free a cell only when both are lifted),
// and a walk spreads from a starting point over every free cell it can reach, going on from where it
// stopped when cells are freed later.
#pragma once

#include "Platform/Core/Math.h"

#include <cstdint>
#include <vector>

namespace Harvest {

/// A rectangle on the ground, in world x and z.
struct GroundRect {
    float minX, minZ, maxX, maxZ;

    /// Whether the two share more than an edge.
    bool Overlaps(const GroundRect& other) const {
        return minX < other.maxX && other.minX < maxX && minZ < other.maxZ && other.minZ < maxZ;
    }
};

class WalkGrid {
public:
    /// Cell size in world units.
    static constexpr float Cell = 0.5f;

    /// A ground of `size` (x, z) centred on the origin, shut within `edgeMargin` of its edge.
    WalkGrid(Platform::Vector2 size, float edgeMargin);

    /// Shuts (+1) or frees (-1) the cells whose centre lies strictly inside `rect`.
    void Change(const GroundRect& rect, int by);
    /// Walks from the cell of `point` (reached whatever shuts it) over every free cell it leads to.
    void StartAt(Platform::Vector3 point);
    /// After cells in `freed` were freed: walks on from every one of them beside a reached cell.
    void WalkOnFrom(const GroundRect& freed);
    /// Whether some reached cell has its centre within `rect` (edges included).
    bool AnyReachedIn(const GroundRect& rect) const;

private:
    float CentreX(int x) const { return _originX + (static_cast<float>(x) + 0.5f) * Cell; }
    float CentreZ(int z) const { return _originZ + (static_cast<float>(z) + 0.5f) * Cell; }
    int CellX(float worldX) const;
    int CellZ(float worldZ) const;
    std::size_t Index(int x, int z) const {
        return static_cast<std::size_t>(z) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }
    bool ReachedAt(int x, int z) const;
    template <typename Visit> void ForCellsIn(const GroundRect& rect, Visit&& visit) const;
    void Reach(int x, int z);
    void Walk();

    float _originX, _originZ;
    int _width, _depth;
    std::vector<std::uint8_t> _shut;
    std::vector<std::uint8_t> _reached;
    std::vector<std::uint32_t> _queue;
};

} // namespace Harvest
