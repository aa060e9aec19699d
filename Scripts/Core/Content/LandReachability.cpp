#include "Scripts/Core/Content/LandReachability.h"

#include "Scripts/Core/Content/ContentReader.h"
#include "Scripts/Core/Content/LevelContent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Harvest {

namespace {

// The grid's cell, in world units.
constexpr float Cell = 0.5f;
// A walker a little slimmer than the farmer, so a gap he fits through is never judged shut.
constexpr float WalkerRadius = 0.4f;
// The ground's own fence stands this far inside its edge.
constexpr float EdgeFence = 1.f;
// How far from where he walks the farmer's sickle still cuts a crop.
constexpr float CutReach = 1.f;

struct Rect {
    float minX, minZ, maxX, maxZ;
};

Rect Square(Platform::Vector3 centre, float size, float grow) {
    const float half = size / 2 + grow;
    return {centre.x - half, centre.z - half, centre.x + half, centre.z + half};
}

Rect LandRect(const LandLayout& land, float grow) {
    return {land.position.x - land.size.x / 2 - grow, land.position.z - land.size.y / 2 - grow,
            land.position.x + land.size.x / 2 + grow, land.position.z + land.size.y / 2 + grow};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minZ < b.maxZ && b.minZ < a.maxZ;
}

// The ground in cells: how many closed lands shut each cell, and which cells the walker has reached.
class WalkGrid {
public:
    explicit WalkGrid(const LevelLayout& layout)
        : _originX(-layout.groundSize.x / 2), _originZ(-layout.groundSize.y / 2),
          _width(std::max(1, static_cast<int>(std::ceil(layout.groundSize.x / Cell)))),
          _depth(std::max(1, static_cast<int>(std::ceil(layout.groundSize.y / Cell)))),
          _shut(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_depth), 0),
          _reached(_shut.size(), 0) {
        // Inside the edge's fence only.
        const float margin = EdgeFence + WalkerRadius;
        const Rect inside{_originX + margin, _originZ + margin, -_originX - margin, -_originZ - margin};
        for (int z = 0; z < _depth; ++z)
            for (int x = 0; x < _width; ++x) {
                const float cx = CentreX(x), cz = CentreZ(z);
                if (cx < inside.minX || cx > inside.maxX || cz < inside.minZ || cz > inside.maxZ)
                    _shut[Index(x, z)] = 1;
            }
    }

    /// Shuts (+1) or frees (-1) the cells whose centre lies strictly inside `rect`.
    void Change(const Rect& rect, int by) {
        ForCellsIn(rect, [&](int x, int z) {
            const float cx = CentreX(x), cz = CentreZ(z);
            if (cx > rect.minX && cx < rect.maxX && cz > rect.minZ && cz < rect.maxZ)
                _shut[Index(x, z)] = static_cast<std::uint8_t>(_shut[Index(x, z)] + by);
        });
    }

    /// Walks from the cell of `point` (reached whatever stands there) over every free cell it leads to.
    void StartAt(Platform::Vector3 point) {
        const int x = std::clamp(CellX(point.x), 0, _width - 1),
                  z = std::clamp(CellZ(point.z), 0, _depth - 1);
        Reach(x, z);
        Walk();
    }

    /// After cells were freed: walks on from every freed cell beside a reached one.
    void WalkOnFrom(const Rect& freed) {
        ForCellsIn(freed, [&](int x, int z) {
            if (_reached[Index(x, z)] || _shut[Index(x, z)]) return;
            if (ReachedAt(x - 1, z) || ReachedAt(x + 1, z) || ReachedAt(x, z - 1) || ReachedAt(x, z + 1))
                Reach(x, z);
        });
        Walk();
    }

    /// Whether some reached cell has its centre within `rect` (edges included).
    bool AnyReachedIn(const Rect& rect) const {
        bool found = false;
        ForCellsIn(rect, [&](int x, int z) {
            const float cx = CentreX(x), cz = CentreZ(z);
            if (_reached[Index(x, z)] && cx >= rect.minX && cx <= rect.maxX && cz >= rect.minZ &&
                cz <= rect.maxZ)
                found = true;
        });
        return found;
    }

private:
    float CentreX(int x) const { return _originX + (static_cast<float>(x) + 0.5f) * Cell; }
    float CentreZ(int z) const { return _originZ + (static_cast<float>(z) + 0.5f) * Cell; }
    int CellX(float worldX) const { return static_cast<int>(std::floor((worldX - _originX) / Cell)); }
    int CellZ(float worldZ) const { return static_cast<int>(std::floor((worldZ - _originZ) / Cell)); }
    std::size_t Index(int x, int z) const {
        return static_cast<std::size_t>(z) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }
    bool ReachedAt(int x, int z) const {
        return x >= 0 && z >= 0 && x < _width && z < _depth && _reached[Index(x, z)];
    }

    template <typename Visit> void ForCellsIn(const Rect& rect, Visit&& visit) const {
        const int x0 = std::max(0, CellX(rect.minX)), x1 = std::min(_width - 1, CellX(rect.maxX));
        const int z0 = std::max(0, CellZ(rect.minZ)), z1 = std::min(_depth - 1, CellZ(rect.maxZ));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                visit(x, z);
    }

    void Reach(int x, int z) {
        _reached[Index(x, z)] = 1;
        _queue.push_back(static_cast<std::uint32_t>(Index(x, z)));
    }

    void Walk() {
        while (!_queue.empty()) {
            const std::uint32_t at = _queue.back();
            _queue.pop_back();
            const int x = static_cast<int>(at % static_cast<std::uint32_t>(_width));
            const int z = static_cast<int>(at / static_cast<std::uint32_t>(_width));
            const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& step : steps) {
                const int nx = x + step[0], nz = z + step[1];
                if (nx < 0 || nz < 0 || nx >= _width || nz >= _depth) continue;
                const std::size_t next = Index(nx, nz);
                if (!_reached[next] && !_shut[next]) Reach(nx, nz);
            }
        }
    }

    float _originX, _originZ;
    int _width, _depth;
    std::vector<std::uint8_t> _shut;
    std::vector<std::uint8_t> _reached;
    std::vector<std::uint32_t> _queue;
};

// What the open, reached ground yields: items without end (a crop kind grown there, gold and levels
// once any crop is) and what the reached loot piles still hold.
struct Supply {
    bool endless[5] = {};
    bool levels = false;
    long long loot[5] = {};

    bool Pays(const LandLayout& land, bool fromLoot) const {
        if (land.minimumLevel > 0 && !levels) return false;
        for (std::size_t i = 0; i < land.price.size(); ++i)
            if (land.price[i] > 0 && !endless[i] && (!fromLoot || loot[i] < land.price[i])) return false;
        return true;
    }
    void Spend(const LandLayout& land) {
        for (std::size_t i = 0; i < land.price.size(); ++i)
            if (land.price[i] > 0 && !endless[i]) loot[i] -= land.price[i];
    }
};

bool FieldInReach(const CropField& field, const WalkGrid& grid) {
    for (int row = 0; row < field.rows; ++row)
        for (int column = 0; column < field.count; ++column)
            if (grid.AnyReachedIn(Square(field.PatchPosition(column, row), 0, CutReach))) return true;
    return false;
}

class LandOpening {
public:
    LandOpening(const ContentNode& node, const LevelLayout& layout)
        : _node(node), _layout(layout), _grid(layout), _open(layout.lands.size(), false),
          _fieldsCounted(layout.lands.size() + 1, false), _pileTaken(layout.lootPiles.size(), false) {}

    void Check() {
        for (const LandLayout& land : _layout.lands)
            _grid.Change(LandRect(land, WalkerRadius), +1);
        _grid.StartAt(_layout.spawnPoint);
        for (std::size_t opened = 0; opened < _layout.lands.size(); ++opened) {
            Gather();
            const std::size_t next = NextToOpen();
            if (next == _layout.lands.size()) RefuseFirstClosed();
            _supply.Spend(_layout.lands[next]);
            _open[next] = true;
            const Rect freed = LandRect(_layout.lands[next], WalkerRadius);
            _grid.Change(freed, -1);
            _grid.WalkOnFrom(freed);
        }
    }

private:
    // Counts what the reached ground newly yields.
    void Gather() {
        auto countFields = [&](std::size_t slot, const std::vector<CropField>& fields) {
            if (_fieldsCounted[slot]) return;
            bool all = true;
            for (const CropField& field : fields) {
                const std::size_t item = static_cast<std::size_t>(field.kind) + 1;
                if (_supply.endless[item]) continue;
                if (FieldInReach(field, _grid))
                    _supply.endless[item] = true;
                else
                    all = false;
            }
            _fieldsCounted[slot] = all;
        };
        countFields(0, _layout.fields);
        for (std::size_t i = 0; i < _layout.lands.size(); ++i)
            if (_open[i]) countFields(i + 1, _layout.lands[i].fields);
        // Any crop gives experience, and with it levels and their gold, and is sold for gold.
        for (std::size_t item = 1; item < 5; ++item)
            if (_supply.endless[item]) _supply.endless[0] = _supply.levels = true;
        for (std::size_t i = 0; i < _layout.lootPiles.size(); ++i) {
            const LootPileLayout& pile = _layout.lootPiles[i];
            if (_pileTaken[i] || !_grid.AnyReachedIn(Square(pile.position, pile.size, WalkerRadius)))
                continue;
            _pileTaken[i] = true;
            for (std::size_t item = 0; item < 5; ++item)
                _supply.loot[item] += pile.contents[item];
        }
    }

    bool RingReached(const LandLayout& land) const {
        return _grid.AnyReachedIn(Square(land.connection.position, land.connection.size, WalkerRadius));
    }

    // A closed land whose ring is reached and whose price is paid, rather without loot, which is spent once.
    std::size_t NextToOpen() const {
        for (bool fromLoot : {false, true})
            for (std::size_t i = 0; i < _layout.lands.size(); ++i)
                if (!_open[i] && RingReached(_layout.lands[i]) && _supply.Pays(_layout.lands[i], fromLoot))
                    return i;
        return _layout.lands.size();
    }

    [[noreturn]] void RefuseFirstClosed() const {
        for (std::size_t i = 0; i < _layout.lands.size(); ++i) {
            if (_open[i]) continue;
            const LandLayout& land = _layout.lands[i];
            const std::string at = "lands[" + std::to_string(i) + "]";
            if (!RingReached(land))
                _node.Fail(at + ".connection",
                           "cannot be reached from the spawn point, whichever lands are opened first");
            if (land.minimumLevel > 0 && !_supply.levels)
                _node.Fail(at + ".price.level", "cannot be reached: no crop grows where the farmer can go");
            for (std::size_t item = 0; item < land.price.size(); ++item)
                if (land.price[item] > 0 && !_supply.endless[item] && _supply.loot[item] < land.price[item])
                    _node.Fail(
                        at + ".price." + ResourceContentNames[item],
                        "cannot be paid: nothing the farmer can reach grows it and the loot piles hold "
                        "too little");
        }
        _node.Fail("lands", "cannot all be opened in any order");
    }

    const ContentNode& _node;
    const LevelLayout& _layout;
    WalkGrid _grid;
    Supply _supply;
    std::vector<bool> _open;
    // Slot 0: the starting land's fields; slot i + 1: land i's. True once all of them yield.
    std::vector<bool> _fieldsCounted;
    std::vector<bool> _pileTaken;
};

} // namespace

void CheckLandsCanBeOpened(const ContentNode& levelNode, const LevelLayout& layout) {
    for (std::size_t i = 0; i < layout.lands.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const AreaLayout& a = layout.lands[i].connection;
            const AreaLayout& b = layout.lands[j].connection;
            if (Overlap(Square(a.position, a.size, 0), Square(b.position, b.size, 0)))
                levelNode.Fail("lands[" + std::to_string(i) + "].connection",
                               "overlaps the ring of the land \"" + layout.lands[j].key + "\"");
        }
    LandOpening(levelNode, layout).Check();
}

} // namespace Harvest
