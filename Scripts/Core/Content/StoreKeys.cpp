/*
 * Finds out what already owns a store key, and refuses special upgrades whose id is such a key.
 * StoreKeyHolder tries the fixed keys first, then splits the key at its first dot into a head and
 * a rest, and looks for the rest among the lands or loot piles of the level the head names. An
 * empty string means "no holder" all the way up, and CheckSpecialUpgradeKeys throws on anything
 * else.
 */
#include "Scripts/Core/Content/StoreKeys.h"

#include "Scripts/Core/Content/ContentError.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Harvest {

namespace {

// `rest` without a leading round ("2."), which keys of the later rounds through the levels carry.
std::string_view WithoutRound(std::string_view rest) {
    // "2.Farm2" loses its first two characters and becomes "Farm2"; "Farm2" and "2Farm" stay
    // whole, as no dot follows leading digits.
    std::size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits])))
        ++digits;
    if (digits > 0 && digits < rest.size() && rest[digits] == '.') rest.remove_prefix(digits + 1);
    return rest;
}

std::string LandHolding(const LevelLayout& level, std::string_view key) {
    for (const LandLayout& land : level.lands) {
        if (key == land.key) return "the land \"" + level.name + "." + land.key + "\"";
        // A land connection appends each item's name to its key for the remainder of that item.
        for (Item item : AllItems)
            if (key == land.key + std::string(NameOf(item)))
                return "what is owed on the land \"" + level.name + "." + land.key + "\"";
    }
    return {};
}

std::string PileHolding(const LevelLayout& level, std::string_view id) {
    for (const LootPileLayout& pile : level.lootPiles)
        if (id == pile.id) return "the loot pile \"" + level.name + "." + pile.id + "\"";
    return {};
}

} // namespace

// The levels must still carry their plain keys: after KeyedForStore a land key reads
// "Meadow.Farm2" and would no longer equal the rest, "Farm2".
std::string StoreKeyHolder(const LevelFile& levels, const std::string& key) {
    if (std::find(FixedStoreKeys.begin(), FixedStoreKeys.end(), key) != FixedStoreKeys.end())
        return "the game's own value \"" + key + "\"";
    // Every other key is headed by a level's name: "Meadow.Farm2", "Meadow.2.Farm2Gold", "LootMeadow.Chest".
    const std::size_t dot = key.find('.');
    if (dot == std::string::npos) return {};
    const std::string_view head = std::string_view(key).substr(0, dot);
    const std::string_view rest = WithoutRound(std::string_view(key).substr(dot + 1));
    // A level whose name fits but which holds nothing under the rest does not end the search,
    // since the same head may also fit another level as "Loot" plus its name.
    for (const LevelLayout& level : levels.levels) {
        if (head == level.name)
            if (std::string holder = LandHolding(level, rest); !holder.empty()) return holder;
        // The prefix test comes first because substr(4) throws on a head shorter than four
        // characters.
        if (head.starts_with("Loot") && head.substr(4) == level.name)
            if (std::string holder = PileHolding(level, rest); !holder.empty()) return holder;
    }
    return {};
}

// Throws at the first clash, naming the upgrade by tool and index, such as
// "shoes.specialUpgrades[0].id".
void CheckSpecialUpgradeKeys(const Tuning& tuning, const std::string& tuningPath, const LevelFile& levels) {
    auto check = [&](const char* tool, std::size_t index, const std::string& id) {
        if (std::string holder = StoreKeyHolder(levels, id); !holder.empty())
            throw ContentError(tuningPath,
                               std::string(tool) + ".specialUpgrades[" + std::to_string(index) + "].id",
                               "\"" + id + "\" is the store key of " + holder);
    };
    for (std::size_t i = 0; i < tuning.sickle.specialUpgrades.size(); ++i)
        check("sickle", i, tuning.sickle.specialUpgrades[i].id);
    for (std::size_t i = 0; i < tuning.waterBottle.specialUpgrades.size(); ++i)
        check("waterBottle", i, tuning.waterBottle.specialUpgrades[i].id);
    for (std::size_t i = 0; i < tuning.shoes.specialUpgrades.size(); ++i)
        check("shoes", i, tuning.shoes.specialUpgrades[i].id);
}

} // namespace Harvest
