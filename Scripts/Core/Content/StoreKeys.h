// StoreKeys: the keys the progress store holds, as far as content decides them: the game's own fixed
// keys, and the keys of the lands and loot piles of the levels in play. Content that names a store key
// of its own (a land, a special upgrade) must meet none of them, or two values would share one row.
#pragma once

#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Model/Item.h"

#include <array>
#include <string>

namespace Harvest {

struct Tuning;

/// Keys the store uses for the game's own values, beside the items' counts.
inline constexpr std::array<const char*, 14> OwnStoreKeys{
    "levels",      "vibration",        "PlayerLevel", "PlayerExp", "ExpToNextLevel",
    "SickleLevel", "WaterBottleLevel", "ShoesLevel",  "PlayTime",  "masterVolume",
    "muted",       "fullscreen",       "quality",     "DragTaught"};

/// Every key the store uses for the game's own values: the items' counts and the keys above.
inline constexpr std::array<const char*, OwnStoreKeys.size() + ItemCount> FixedStoreKeys = [] {
    std::array<const char*, OwnStoreKeys.size() + ItemCount> keys{};
    std::size_t at = 0;
    for (const ItemInfo& item : ItemTable)
        keys[at++] = item.storedKey.data();
    for (const char* key : OwnStoreKeys)
        keys[at++] = key;
    return keys;
}();

/// What holds `key` in the store when `levels` are played, in any round through them ("the game's own
/// value", "the land \"Meadow.Farm2\"", ...); empty when nothing does.
std::string StoreKeyHolder(const LevelFile& levels, const std::string& key);

/// Refuses a special upgrade of `tuning` (read from `tuningPath`) whose id, its store key, is a key
/// that something else holds when `levels` are played; throws a ContentError naming the upgrade's id.
void CheckSpecialUpgradeKeys(const Tuning& tuning, const std::string& tuningPath, const LevelFile& levels);

} // namespace Harvest
