// StoreKeys: the keys the progress store holds, as far as content decides them: the game's own fixed
// keys, and the keys of the lands and loot piles of the levels in play. Content that names a store key
// of its own (a land, a special upgrade) must meet none of them, or two values would share one row.
#pragma once

#include "Scripts/Core/Content/LevelContent.h"

#include <array>
#include <string>

namespace Harvest {

struct Tuning;

/// Keys the store uses for the game's own values.
inline constexpr std::array<const char*, 19> FixedStoreKeys{
    "levels",      "vibration",        "GoldAmount",  "EggplantAmount", "TomatoAmount",
    "WheatAmount", "CornAmount",       "PlayerLevel", "PlayerExp",      "ExpToNextLevel",
    "SickleLevel", "WaterBottleLevel", "ShoesLevel",  "PlayTime",       "masterVolume",
    "muted",       "fullscreen",       "quality",     "DragTaught"};

/// What holds `key` in the store when `levels` are played, in any round through them ("the game's own
/// value", "the land \"Meadow.Farm2\"", ...); empty when nothing does.
std::string StoreKeyHolder(const LevelFile& levels, const std::string& key);

/// Refuses a special upgrade of `tuning` (read from `tuningPath`) whose id, its store key, is a key
/// that something else holds when `levels` are played; throws a ContentError naming the upgrade's id.
void CheckSpecialUpgradeKeys(const Tuning& tuning, const std::string& tuningPath, const LevelFile& levels);

} // namespace Harvest
