/*
 * Keeps two flags' worth of state per ground cell, a count of what shuts it and whether the walk
 * has reached it, and spreads the walk through a list of cells still to be expanded. Obstacles are
 * laid with Change before StartAt begins the walk. When one is lifted later, Change with -1 comes
 * first and WalkOnFrom second, because the latter skips cells that are still shut. Reached marks
 * are not taken back, so shutting a cell after the walk has passed leaves it reached.
 */
#include "Scripts/Core/Content/WalkGrid.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

// Sizes round up, so a side of 10.2 gives 21 cells, and a side of 0 still gives one. The
// initialisers follow the declaration order in the class: _shut needs _width and _depth, and
// _reached needs _shut.
WalkGrid::WalkGrid(Platform::Vector2 size, float edgeMargin)
    : _originX(-size.x / 2), _originZ(-size.y / 2),
      _width(std::max(1, static_cast<int>(std::ceil(size.x / Cell)))),
      _depth(std::max(1, static_cast<int>(std::ceil(size.y / Cell)))),
      _shut(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_depth), 0),
      _reached(_shut.size(), 0) {
    const GroundRect inside{_originX + edgeMargin, _originZ + edgeMargin, -_originX - edgeMargin,
                            -_originZ - edgeMargin};
    for (int z = 0; z < _depth; ++z)
        for (int x = 0; x < _width; ++x) {
            const float cx = CentreX(x), cz = CentreZ(z);
            if (cx < inside.minX || cx > inside.maxX || cz < inside.minZ || cz > inside.maxZ)
                _shut[Index(x, z)] = 1;
        }
}

// floor keeps positions left of the origin corner negative: an offset of -0.2 gives cell -1, where
// a plain cast would give 0 and count it as inside.
int WalkGrid::CellX(float worldX) const {
    return static_cast<int>(std::floor((worldX - _originX) / Cell));
}

int WalkGrid::CellZ(float worldZ) const {
    return static_cast<int>(std::floor((worldZ - _originZ) / Cell));
}

bool WalkGrid::ReachedAt(int x, int z) const {
    return x >= 0 && z >= 0 && x < _width && z < _depth && _reached[Index(x, z)];
}

// Visits every cell the rectangle touches, clipped to the grid; one wholly outside gives an empty
// range. Callers that care about cell centres test them themselves.
template <typename Visit> void WalkGrid::ForCellsIn(const GroundRect& rect, Visit&& visit) const {
    const int x0 = std::max(0, CellX(rect.minX)), x1 = std::min(_width - 1, CellX(rect.maxX));
    const int z0 = std::max(0, CellZ(rect.minZ)), z1 = std::min(_depth - 1, CellZ(rect.maxZ));
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
            visit(x, z);
}

void WalkGrid::Change(const GroundRect& rect, int by) {
    ForCellsIn(rect, [&](int x, int z) {
        const float cx = CentreX(x), cz = CentreZ(z);
        // The count has 8 bits and wraps, so each -1 must undo an earlier +1 over the same
        // rectangle.
        if (cx > rect.minX && cx < rect.maxX && cz > rect.minZ && cz < rect.maxZ)
            _shut[Index(x, z)] = static_cast<std::uint8_t>(_shut[Index(x, z)] + by);
    });
}

void WalkGrid::StartAt(Platform::Vector3 point) {
    Reach(std::clamp(CellX(point.x), 0, _width - 1), std::clamp(CellZ(point.z), 0, _depth - 1));
    Walk();
}

void WalkGrid::WalkOnFrom(const GroundRect& freed) {
    ForCellsIn(freed, [&](int x, int z) {
        if (_reached[Index(x, z)] || _shut[Index(x, z)]) return;
        if (ReachedAt(x - 1, z) || ReachedAt(x + 1, z) || ReachedAt(x, z - 1) || ReachedAt(x, z + 1))
            Reach(x, z);
    });
    Walk();
}

bool WalkGrid::AnyReachedIn(const GroundRect& rect) const {
    bool found = false;
    ForCellsIn(rect, [&](int x, int z) {
        const float cx = CentreX(x), cz = CentreZ(z);
        if (_reached[Index(x, z)] && cx >= rect.minX && cx <= rect.maxX && cz >= rect.minZ && cz <= rect.maxZ)
            found = true;
    });
    return found;
}

void WalkGrid::Reach(int x, int z) {
    _reached[Index(x, z)] = 1;
    _queue.push_back(static_cast<std::uint32_t>(Index(x, z)));
}

// Takes the newest cell first; the order changes the route but not the set reached. Reach marks a
// cell as it is queued, so it is not queued again. With a width of 20, index 47 unpacks to x 7, z
// 2.
void WalkGrid::Walk() {
    constexpr int Steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    while (!_queue.empty()) {
        const std::uint32_t at = _queue.back();
        _queue.pop_back();
        const int x = static_cast<int>(at % static_cast<std::uint32_t>(_width));
        const int z = static_cast<int>(at / static_cast<std::uint32_t>(_width));
        for (const auto& step : Steps) {
            const int nx = x + step[0], nz = z + step[1];
            if (nx < 0 || nz < 0 || nx >= _width || nz >= _depth) continue;
            const std::size_t next = Index(nx, nz);
            if (!_reached[next] && !_shut[next]) Reach(nx, nz);
        }
    }
}

} // namespace Harvest
