/*
 * Reads level files into LevelLayout values, refuses levels whose parts do not fit together, and
 * picks the level to play from a running counter. LoadPlayOrder reads a list of file names and
 * calls LoadLevelFile for each, which runs ReadLayout on each level. ReadLayout takes the ground
 * first, then the areas, fields, lands, loot piles and enemies, because later parts are checked
 * against earlier ones. At play time PlayedLevel splits the counter into a level and a round, and
 * KeyedForStore puts both in front of the level's keys.
 */
#include "Scripts/Core/Content/LevelContent.h"

#include "Scripts/Core/Content/ContentReader.h"
#include "Scripts/Core/Content/LandReachability.h"
#include "Scripts/Core/Content/LandTuning.h"
#include "Scripts/Core/Content/StoreKeys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Harvest {

namespace {

// The ground is centred on the origin and its size.y runs along z: a ground of 40 by 60 takes x
// from -20 to 20 and z from -30 to 30, edges included. groundSize must be read before this is
// called.
bool OnGround(const LevelLayout& layout, Platform::Vector3 point) {
    return std::abs(point.x) <= layout.groundSize.x / 2 && std::abs(point.z) <= layout.groundSize.y / 2 &&
           std::abs(point.y) <= MaxHeightOffGround;
}

// Refuses a list longer than `most` before any of it is read or built.
void CheckLength(const ContentNode& node, const char* field, std::size_t most, const char* what) {
    // Only the length of a list is judged here; a missing field or one of another type passes
    // through to the code that reads it.
    if (node.Has(field) && node.Value()[field].is_array() && node.Value()[field].size() > most)
        node.Fail(field, "must hold at most " + std::to_string(most) + " " + what);
}

// The caller's `area` carries the defaults for size and colour, while the position must be in the
// file. Only the centre is held to the ground, so a ring may reach over the edge.
AreaLayout ReadArea(const ContentNode& node, const LevelLayout& layout, AreaLayout area) {
    area.position = node.Vector3("position");
    area.size = node.Number("size", 2.f, 30.f, area.size);
    area.color = node.Color("color", area.color);
    if (!OnGround(layout, area.position)) node.Fail("position", "must lie on the ground");
    return area;
}

Item ReadKind(const ContentNode& node, const std::string& field) {
    std::string name = node.String(field);
    // Only produce is matched, so an item outside ProduceItems is refused as a crop even if it can
    // stand in a price.
    for (Item kind : ProduceItems)
        if (name == ContentName(kind)) return kind;
    std::string names;
    for (Item kind : ProduceItems)
        names += (names.empty() ? "\"" : ", \"") + std::string(ContentName(kind)) + "\"";
    node.Fail(field, "must be one of " + names);
}

// `levelCrops` counts the crops of the level read so far, this field's among them.
CropField ReadField(const ContentNode& node, const LevelLayout& layout, int& levelCrops) {
    CropField field;
    field.kind = ReadKind(node, "kind");
    field.position = node.Vector3("position");
    field.count = node.Integer("count", 1, 1000);
    field.rows = node.Integer("rows", 1, 1000, 1);
    field.spacing = node.Number("spacing", 0.5f, 100.f);
    // Falls back to the spacing just read, so a field without rowSpacing is evenly spaced both
    // ways.
    field.rowSpacing = node.Number("rowSpacing", 0.5f, 100.f, field.spacing);
    if (!OnGround(layout, field.position) ||
        !OnGround(layout, field.PatchPosition(field.count - 1, field.rows - 1)))
        node.Fail("", "must lie on the ground");
    // The counter is shared by the starting fields and those of each land. Testing it after every
    // field names the one that passes the limit, and keeps the sum from growing far beyond it.
    levelCrops += field.PatchCount();
    if (levelCrops > MaxCropsPerLevel)
        node.Fail("", "brings the level's crops to " + std::to_string(levelCrops) + ", more than the " +
                          std::to_string(MaxCropsPerLevel) + " a level may grow");
    return field;
}

// A level file's name in the play order: no path, so it stays in the levels folder.
bool IsFileName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    // The cast matters: isalnum is undefined for a negative char, which a byte of a non-ASCII
    // letter can be. Dots are refused too, as LoadPlayOrder adds the ".json" itself.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// A name that becomes part of a store key: a letter, then letters and digits.
bool IsKeyName(const std::string& name) {
    // Starting with a letter keeps a key apart from the round number that KeyedForStore may put
    // before it, and having no dot keeps its parts separable.
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

ResourceAmounts ReadAmounts(const ContentNode& node) {
    ResourceAmounts amounts{};
    // An item left out counts as 0, so a price or a pile lists only what it uses. The upper bound
    // fits a 32-bit int.
    for (Item item : AllItems)
        amounts[Index(item)] = node.Integer(std::string(ContentName(item)), 0, 1000000000, 0);
    return amounts;
}

// Strict comparison lets lands share an edge: widths of 10 and 6 with centres 8 apart give 8 < 8,
// which is no overlap along x. Both axes must overlap for the lands to do so.
bool Overlap(const LandLayout& a, const LandLayout& b) {
    return std::abs(a.position.x - b.position.x) < (a.size.x + b.size.x) / 2 &&
           std::abs(a.position.z - b.position.z) < (a.size.y + b.size.y) / 2;
}

LandLayout ReadLand(const ContentNode& node, const LevelLayout& layout, int& levelCrops) {
    LandLayout land;
    land.key = node.String("key");
    if (!IsKeyName(land.key)) node.Fail("key", "must be a letter followed by up to 39 letters and digits");
    // rfind from position 0 can match only at the very start, so "Lootfield" is refused and
    // "MyLoot" passes. Case counts.
    if (land.key.rfind("Loot", 0) == 0)
        node.Fail("key", "must not begin with \"Loot\" (kept for loot piles)");
    // A missing name stays empty and the banner then uses its own text; a name that is present but
    // empty is refused.
    land.name = node.String("name", "");
    if (node.Has("name") && (land.name.empty() || land.name.size() > MaxBannerWords))
        node.Fail("name", "must hold 1 to " + std::to_string(MaxBannerWords) + " characters");
    land.position = node.Vector3("position");
    land.position.y = 0;
    land.size = node.Vector2("size");
    if (land.size.x < 4 || land.size.y < 4) node.Fail("size", "must be two numbers of at least 4");
    // Two opposite corners bound the whole rectangle. The small tolerance lets a land end exactly
    // on the ground's edge despite float rounding.
    for (Platform::Vector3 corner : {land.position - Platform::Vector3{land.size.x / 2, 0, land.size.y / 2},
                                     land.position + Platform::Vector3{land.size.x / 2, 0, land.size.y / 2}})
        if (std::abs(corner.x) > layout.groundSize.x / 2 + 1e-3f ||
            std::abs(corner.z) > layout.groundSize.y / 2 + 1e-3f)
            node.Fail("size", "the land must lie on the ground");
    CheckLength(node, "fields", MaxFieldsPerLand, "fields");
    // Position and size must be set by now, since Contains tests each field against them.
    node.ForEach("fields", [&](const ContentNode& entry) {
        CropField field = ReadField(entry, layout, levelCrops);
        if (!land.Contains(field.position) ||
            !land.Contains(field.PatchPosition(field.count - 1, field.rows - 1)))
            entry.Fail("", "must lie on its land");
        land.fields.push_back(field);
    });
    land.connection =
        ReadArea(node.Child("connection"), layout, {{0, 0, 0}, 5.f, Platform::Color::Hex(0xff9f43)});
    // A closed land is fenced all round, so a ring centred on it could not be reached to pay for
    // it.
    if (land.Contains(land.connection.position))
        node.Child("connection").Fail("position", "must lie outside its land, where the player can reach it");
    ContentNode price = node.Child("price");
    land.price = ReadAmounts(price);
    land.minimumLevel = price.Integer("level", 0, 100000, 0);
    // A level alone is a valid price, and so is a single item; only a land that asks for nothing
    // at all is refused.
    if (land.minimumLevel == 0 &&
        std::all_of(land.price.begin(), land.price.end(), [](int n) { return n == 0; }))
        price.Fail("", "must ask for some gold, produce or a level");
    return land;
}

// Land keys become store keys, alone and followed by an item key: none of them may meet another key.
void CheckLandKeys(const ContentNode& node, const LevelLayout& layout) {
    // Starting from the fixed keys lets one set catch three clashes: with a fixed key, between two
    // lands of the same key, and between one land's key and another's key followed by an item
    // name.
    std::set<std::string> taken(FixedStoreKeys.begin(), FixedStoreKeys.end());
    for (const LandLayout& land : layout.lands) {
        std::vector<std::string> keys{land.key};
        for (Item item : AllItems)
            keys.push_back(land.key + std::string(NameOf(item)));
        for (const std::string& key : keys)
            if (!taken.insert(key).second)
                node.Fail("lands",
                          "key \"" + land.key + "\" meets the store key \"" + key + "\" of another value");
    }
}

LootPileLayout ReadLootPile(const ContentNode& node, const LevelLayout& layout) {
    LootPileLayout pile;
    pile.id = node.String("id");
    if (!IsKeyName(pile.id)) node.Fail("id", "must be a letter followed by up to 39 letters and digits");
    pile.position = node.Vector3("position");
    if (!OnGround(layout, pile.position)) node.Fail("position", "must lie on the ground");
    pile.size = node.Number("size", 1.f, 20.f, pile.size);
    pile.contents = ReadAmounts(node.Child("contents"));
    return pile;
}

// Nothing of the starting land may stand on a land, where it would be shut away with it.
void CheckStartingLand(const ContentNode& node, const LevelLayout& layout) {
    // With j below i each pair is compared once and no land is compared with itself.
    for (std::size_t i = 0; i < layout.lands.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (Overlap(layout.lands[i], layout.lands[j]))
                node.Fail("lands",
                          "\"" + layout.lands[i].key + "\" overlaps \"" + layout.lands[j].key + "\"");
    // LandAt counts a land's edge as part of it, so a point exactly on the edge is refused as
    // well.
    auto free = [&](Platform::Vector3 point, const std::string& what) {
        if (const LandLayout* land = layout.LandAt(point))
            node.Fail(what, "must not lie on the land \"" + land->key + "\"");
    };
    free(layout.spawnPoint, "spawnPoint");
    free(layout.sellPoint.position, "sellPoint");
    free(layout.upgradePoint.position, "upgradePoint");
    for (const CropField& field : layout.fields) {
        free(field.position, "fields");
        free(field.PatchPosition(field.count - 1, field.rows - 1), "fields");
    }
}

LevelLayout ReadLayout(const ContentNode& node) {
    LevelLayout layout;
    layout.file = node.File();
    layout.entry = node.Path();
    layout.name = node.String("name");
    // The name heads store keys: no separator in it, and never the loot piles' own head.
    if (!IsKeyName(layout.name))
        node.Fail("name", "must be a letter followed by up to 39 letters and digits");
    if (layout.name.rfind("Loot", 0) == 0)
        node.Fail("name", "must not begin with \"Loot\" (kept for loot piles)");
    // The ground's size comes before the spawn point, areas, fields and lands, because their
    // checks all measure against it.
    ContentNode ground = node.Child("ground");
    layout.groundSize = ground.Vector2("size");
    if (layout.groundSize.x < 4 || layout.groundSize.y < 4 || layout.groundSize.x > 1000 ||
        layout.groundSize.y > 1000)
        ground.Fail("size", "must be two numbers from 4 to 1000");
    layout.groundColor = ground.Color("color", layout.groundColor);
    layout.fenceColor = ground.Color("fenceColor", layout.fenceColor);
    layout.spawnPoint = node.Vector3("spawnPoint");
    if (!OnGround(layout, layout.spawnPoint)) node.Fail("spawnPoint", "must lie on the ground");
    layout.sellPoint =
        ReadArea(node.Child("sellPoint"), layout, {{0, 0, 0}, 6.f, Platform::Color::Hex(0xffd34d)});
    layout.upgradePoint =
        ReadArea(node.Child("upgradePoint"), layout, {{0, 0, 0}, 6.f, Platform::Color::Hex(0x7fd8ff)});
    // These limits stand before the ForEach calls so that an oversized list is refused before its
    // entries are built.
    CheckLength(node, "fields", MaxFieldsPerLand, "fields");
    CheckLength(node, "lands", MaxLandsPerLevel, "lands");
    CheckLength(node, "lootPiles", MaxLootPilesPerLevel, "loot piles");
    CheckLength(node, "enemies", MaxSlimesPerLevel, "slimes");
    // Runs on from the starting fields into the lands, making the crop limit one for the whole
    // level.
    int crops = 0;
    node.ForEach("fields",
                 [&](const ContentNode& field) { layout.fields.push_back(ReadField(field, layout, crops)); });
    node.ForEach("lands",
                 [&](const ContentNode& land) { layout.lands.push_back(ReadLand(land, layout, crops)); });
    CheckLandKeys(node, layout);
    CheckStartingLand(node, layout);
    // Ids need to differ only within a level, as KeyedForStore puts the level's name before them.
    std::set<std::string> pileIds;
    node.ForEach("lootPiles", [&](const ContentNode& pile) {
        layout.lootPiles.push_back(ReadLootPile(pile, layout));
        if (!pileIds.insert(layout.lootPiles.back().id).second)
            pile.Fail("id", "is used by another loot pile");
    });
    // Comes after the lands, whose keys are searched here. An empty landscapeKey means the enemy
    // guards no land and skips the search.
    node.ForEach("enemies", [&](const ContentNode& entry) {
        EnemyPlacement enemy = ReadEnemyPlacement(entry, layout.groundSize);
        // A guard naming no land of this level would never learn that its land opened.
        auto guarded = [&](const LandLayout& land) { return land.key == enemy.landscapeKey; };
        if (!enemy.landscapeKey.empty() && std::none_of(layout.lands.begin(), layout.lands.end(), guarded))
            entry.Fail("landscapeKey", "names no land of this level");
        layout.enemies.push_back(enemy);
    });
    // Stays last: it plays through the opening of the lands using the ground, spawn point, fields,
    // rings, prices and loot piles, which must all be read and checked by then.
    CheckLandsCanBeOpened(node, layout);
    return layout;
}

} // namespace

// Counts the starting land's fields only; TotalCropCount adds those of the lands, opened or not.
int LevelLayout::CropCount(Item kind) const {
    int total = 0;
    for (const CropField& field : fields)
        if (field.kind == kind) total += field.PatchCount();
    return total;
}

int LevelLayout::TotalCropCount(Item kind) const {
    int total = CropCount(kind);
    for (const LandLayout& land : lands)
        for (const CropField& field : land.fields)
            if (field.kind == kind) total += field.PatchCount();
    return total;
}

// Where two lands share an edge, a point on it belongs to the one listed first. The pointer leads
// into `lands`, so it must not outlive this layout or a change to that list.
const LandLayout* LevelLayout::LandAt(Platform::Vector3 point) const {
    for (const LandLayout& land : lands)
        if (land.Contains(point)) return &land;
    return nullptr;
}

// Height is ignored and the edges count as inside.
bool LandLayout::Contains(Platform::Vector3 point) const {
    return std::abs(point.x - position.x) <= size.x / 2 && std::abs(point.z - position.z) <= size.y / 2;
}

LevelFile LoadLevelFile(const std::string& path) {
    ContentDocument document(path);
    ContentNode root = document.Root();
    if (!document.Json().is_object()) root.Fail("", "must be a JSON object");
    LevelFile file;
    file.path = path;
    std::set<std::string> names;
    root.ForEach("levels", [&](const ContentNode& level) {
        file.levels.push_back(ReadLayout(level));
        // Names must be unique because they head the store keys; two levels of one name could
        // share saved progress. LoadPlayOrder repeats the test across files.
        if (!names.insert(file.levels.back().name).second) level.Fail("name", "is used by another level");
    });
    if (file.levels.empty()) root.Fail("levels", "must list at least one level");
    document.RefuseUnknownFields();
    return file;
}

LevelFile LoadPlayOrder(const std::string& orderPath, const std::string& levelsFolder) {
    ContentDocument document(orderPath);
    ContentNode root = document.Root();
    const nlohmann::json& json = document.Json();
    if (!json.is_object() || !json.contains("levels") || !json["levels"].is_array())
        root.Fail("levels", "must be a list of level file names");
    std::vector<std::string> names;
    root.ForEach("levels", [&](const ContentNode& entry) {
        // Plain names only: an entry can never point outside the levels folder.
        if (!entry.Value().is_string() || !IsFileName(entry.Value().get<std::string>()))
            throw ContentError(orderPath, entry.Path(),
                               "must be the name of a file in the levels folder, letters, digits, - and _");
        names.push_back(entry.Value().get<std::string>());
    });
    // The order file is fully checked before the first level file is opened.
    document.RefuseUnknownFields();
    LevelFile order;
    order.path = orderPath;
    std::map<std::string, std::string> fileOfLevel;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string field = "levels[" + std::to_string(i) + "]";
        LevelFile file = LoadLevelFile(levelsFolder + "/" + names[i] + ".json");
        for (LevelLayout& level : file.levels) {
            // emplace leaves an existing entry alone, so on a clash `at` still holds the file that
            // had the name first. A file listed twice is refused here too, since its levels meet
            // themselves.
            if (auto [at, fresh] = fileOfLevel.emplace(level.name, names[i]); !fresh)
                root.Fail(field,
                          "holds the level \"" + level.name + "\" that \"" + at->second + "\" holds too");
            // The move comes after the last use of level.name. Each level keeps the path of its
            // own file in `file`, while order.path names the order file.
            order.levels.push_back(std::move(level));
        }
    }
    if (order.levels.empty()) root.Fail("levels", "must name at least one level file");
    return order;
}

// How often the whole list has been played through: with 3 levels, counters 0 to 2 give round 0
// and counter 7 gives 7 / 3 = 2. A negative counter gives round 0. `count` must not be zero.
int RoundOf(int counter, std::size_t count) {
    return counter <= 0 ? 0
                        : static_cast<int>(static_cast<long long>(counter) / static_cast<long long>(count));
}

// Works on a copy, leaving the loaded layout with its plain keys. In a level "Farm", the land
// "Barn" becomes "Farm.Barn" in round 0 and "Farm.2.Barn" in round 2, so each round saves apart
// from the others. Changing this form would cut existing saves off from their lands and piles.
LevelLayout KeyedForStore(const LevelLayout& layout, int round) {
    std::string head = layout.name + ".";
    if (round > 0) head += std::to_string(round) + ".";
    LevelLayout keyed = layout;
    for (LandLayout& land : keyed.lands)
        land.key = head + land.key;
    // A guard's key gets the same head as its land's, or the two would no longer match. An empty
    // key stays empty, since it stands for no land.
    for (EnemyPlacement& enemy : keyed.enemies)
        if (!enemy.landscapeKey.empty()) enemy.landscapeKey = head + enemy.landscapeKey;
    for (LootPileLayout& pile : keyed.lootPiles)
        pile.id = head + pile.id;
    return keyed;
}

std::size_t LevelIndexFor(int counter, std::size_t count) {
    // A counter made negative by a damaged store still picks a level in range.
    long long n = static_cast<long long>(count);
    // In C++ the remainder takes the sign of the counter, hence the second step: with 3 levels, -1
    // gives -1, then 2, then 2; 7 gives 1, then 4, then 1. `count` must not be zero.
    return static_cast<std::size_t>(((counter % n) + n) % n);
}

LevelLayout PlayedLevel(const LevelFile& file, int counter) {
    const std::size_t count = file.levels.size();
    // Guards the divisions by `count` in LevelIndexFor and RoundOf; a file without levels yields
    // an empty layout.
    if (count == 0) return {};
    return KeyedForStore(file.levels[LevelIndexFor(counter, count)], RoundOf(counter, count));
}

} // namespace Harvest
