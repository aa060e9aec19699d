#include "Scripts/Core/Content/LandReachability.h"

#include "Scripts/Core/Content/ContentReader.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/WalkGrid.h"

#include <string>
#include <vector>

namespace Harvest {

namespace {

// A walker a little slimmer than the farmer, so a gap he fits through is never judged shut.
constexpr float WalkerRadius = 0.4f;
// The ground's own fence stands this far inside its edge.
constexpr float EdgeFence = 1.f;
// How far from where he walks the farmer's sickle still cuts a crop.
constexpr float CutReach = 1.f;

GroundRect Square(Platform::Vector3 centre, float size, float grow) {
    const float half = size / 2 + grow;
    return {centre.x - half, centre.z - half, centre.x + half, centre.z + half};
}

GroundRect LandRect(const LandLayout& land, float grow) {
    return {land.position.x - land.size.x / 2 - grow, land.position.z - land.size.y / 2 - grow,
            land.position.x + land.size.x / 2 + grow, land.position.z + land.size.y / 2 + grow};
}

// What the open, reached ground yields: items without end (a crop kind grown there, gold and levels
// once any crop is) and what the reached loot piles still hold.
struct Supply {
    PerItem<bool> endless{};
    bool levels = false;
    PerItem<long long> loot{};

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
        : _node(node), _layout(layout), _grid(layout.groundSize, EdgeFence + WalkerRadius),
          _open(layout.lands.size(), false), _fieldsCounted(layout.lands.size() + 1, false),
          _pileTaken(layout.lootPiles.size(), false) {}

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
            const GroundRect freed = LandRect(_layout.lands[next], WalkerRadius);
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
                const std::size_t item = Index(field.kind);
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
        for (Item item : ProduceItems)
            if (_supply.endless[Index(item)]) _supply.endless[Index(Item::Gold)] = _supply.levels = true;
        for (std::size_t i = 0; i < _layout.lootPiles.size(); ++i) {
            const LootPileLayout& pile = _layout.lootPiles[i];
            if (_pileTaken[i] || !_grid.AnyReachedIn(Square(pile.position, pile.size, WalkerRadius)))
                continue;
            _pileTaken[i] = true;
            for (Item item : AllItems)
                _supply.loot[Index(item)] += pile.contents[Index(item)];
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
            for (Item kind : AllItems) {
                const std::size_t item = Index(kind);
                if (land.price[item] > 0 && !_supply.endless[item] && _supply.loot[item] < land.price[item])
                    _node.Fail(
                        at + ".price." + std::string(ContentName(kind)),
                        "cannot be paid: nothing the farmer can reach grows it and the loot piles hold "
                        "too little");
            }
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
            if (Square(a.position, a.size, 0).Overlaps(Square(b.position, b.size, 0)))
                levelNode.Fail("lands[" + std::to_string(i) + "].connection",
                               "overlaps the ring of the land \"" + layout.lands[j].key + "\"");
        }
    LandOpening(levelNode, layout).Check();
}

} // namespace Harvest
