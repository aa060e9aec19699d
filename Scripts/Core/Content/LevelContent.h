// LevelContent: the layout of the levels in a level file (Content/levels/*.json), read and checked
// once at start-up. The scene builder turns each layout into a level template.
#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Core/Content/EnemyPlacement.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <array>
#include <string>
#include <vector>

namespace Harvest {

/// What one level may hold, so that it builds within a couple of seconds and plays at full speed: crop
/// patches over all its fields, fields of the starting land or of one land, lands, loot piles, slimes.
inline constexpr int MaxCropsPerLevel = 20000;
inline constexpr std::size_t MaxFieldsPerLand = 200;
inline constexpr std::size_t MaxLandsPerLevel = 64;
inline constexpr std::size_t MaxLootPilesPerLevel = 256;
inline constexpr std::size_t MaxSlimesPerLevel = 500;
/// How far above or below the ground a point that stands on it (an area, a crop, a loot pile, the
/// spawn point) may be given: within the farmer's reach.
inline constexpr float MaxHeightOffGround = 2.f;

/// A square area on the ground the player stands in for a while (the sell point, the upgrade point).
struct AreaLayout {
    Platform::Vector3 position{0};
    /// Edge length of the square trigger volume and its ring, in world units.
    float size = 6.f;
    Platform::Color color = Platform::Color::Hex(0xffd34d);
};

/// A block of crop patches of one kind: `count` patches along +x from `position`, `spacing` apart, in
/// `rows` rows along +z, `rowSpacing` apart.
struct CropField {
    Item kind = Item::Wheat;
    Platform::Vector3 position{0};
    int count = 1;
    int rows = 1;
    float spacing = 2.f;
    float rowSpacing = 2.f;

    /// Where patch `column` of row `row` stands.
    Platform::Vector3 PatchPosition(int column, int row) const {
        return position + Platform::Vector3{spacing * static_cast<float>(column), 0,
                                            rowSpacing * static_cast<float>(row)};
    }
    int PatchCount() const { return count * rows; }
};

/// What a land's price or a loot pile holds of each item; the items' content names in content files.
using ResourceAmounts = PerItem<int>;

/// A closed piece of land: a rectangle of the ground behind fences on every side that does not lie on
/// the ground's edge, with its own crop fields, opened by paying its price at its connection.
struct LandLayout {
    /// The land's key in the progress store, also the name enemies and the state dump know it by.
    std::string key;
    /// What the banner calls the land as it opens; empty: the banner's own words.
    std::string name;
    /// Centre of the piece on the ground (y is ignored).
    Platform::Vector3 position{0};
    /// Width (x) and depth (z) of the piece.
    Platform::Vector2 size{20, 20};
    std::vector<CropField> fields;
    /// The area the player stands in to pay, outside the piece, by its border.
    AreaLayout connection;
    /// What is owed of each item before the land opens; 0: the item is not part of the price.
    ResourceAmounts price{};
    /// The player level the land asks for; 0: none.
    int minimumLevel = 0;

    /// Whether `point` lies on the piece (edges included).
    bool Contains(Platform::Vector3 point) const;
};

/// A loot pile: it pays its contents once to the player who stands on it for a while.
struct LootPileLayout {
    /// Names the pile; the store remembers under StoreKey() that it was looted.
    std::string id;
    Platform::Vector3 position{0};
    /// Edge length of the square trigger volume.
    float size = 3.f;
    ResourceAmounts contents{};

    std::string StoreKey() const { return "Loot" + id; }
};

struct LevelLayout {
    /// Names the level; it heads the store keys of the level's lands and loot piles, so that the same
    /// land key in two levels never shares state. A letter followed by letters and digits.
    std::string name;
    /// Width (x) and depth (z) of the ground in world units, centred on the origin.
    Platform::Vector2 groundSize{40, 60};
    Platform::Color groundColor = Platform::Color::Hex(0x7cc456);
    Platform::Color fenceColor = Platform::Color::Hex(0xc8915a);
    Platform::Vector3 spawnPoint{0, 0, 0};
    AreaLayout sellPoint;
    AreaLayout upgradePoint;
    /// The fields of the starting land; each land lists its own.
    std::vector<CropField> fields;
    /// The closed lands, in the order they are built.
    std::vector<LandLayout> lands;
    std::vector<LootPileLayout> lootPiles;
    /// The slimes, roaming ones and the guards of the lands.
    std::vector<EnemyPlacement> enemies;
    /// Where the layout was read: its level file and its entry there ("levels[0]"), so that checks made
    /// once the tuning is known can name the field they refuse.
    std::string file;
    std::string entry;

    /// How many crop patches of `kind` the starting land grows.
    int CropCount(Item kind) const;
    /// How many crop patches of `kind` the level grows once every land is open.
    int TotalCropCount(Item kind) const;
    /// The land `point` lies on, or nullptr on the starting land.
    const LandLayout* LandAt(Platform::Vector3 point) const;
};

struct LevelFile {
    std::string path;
    std::vector<LevelLayout> levels;
};

/// Reads and checks a level file; throws ContentError naming the file, the field and the problem.
LevelFile LoadLevelFile(const std::string& path);

/// Reads the play order (`{"levels": ["meadow", ...]}`, names of files in `levelsFolder`) and the level
/// files it names, their levels joined in that order. Level names must differ across the files, since
/// they head the store keys. Throws ContentError naming the file, the field and the problem.
LevelFile LoadPlayOrder(const std::string& orderPath, const std::string& levelsFolder);

/// The index of the level the stored level `counter` picks among `count` levels (count > 0): the counter
/// modulo the count.
std::size_t LevelIndexFor(int counter, std::size_t count);

/// How many times the play order has been gone through before the level `counter` picks, among `count`
/// levels (count > 0; a negative counter counts as 0).
int RoundOf(int counter, std::size_t count);

/// `layout` with the keys it gives the store: each land key, the guards' land keys and each loot pile id
/// headed by the level's name (and, after the first round, the round), "Meadow.Farm2" or "Meadow.2.Farm2",
/// so no key of one level, or of an earlier round through the levels, opens land in another.
LevelLayout KeyedForStore(const LevelLayout& layout, int round);

/// The level the stored level `counter` picks from `file`, keyed for the store; an empty layout when the
/// file holds none.
LevelLayout PlayedLevel(const LevelFile& file, int counter);

} // namespace Harvest
