// ShoesTuning: the shoes' content: their display name, highest level, level tiers (each adds running
// speed) and special upgrades bought for gold. Read from the "shoes" section of Content/tuning.json.
#pragma once

#include <string>
#include <vector>

namespace Harvest {

class ContentNode;

/// One free level step of the shoes.
struct ShoesLevel {
    std::string description;
    /// Added to the player's running speed, world units per second.
    float movementSpeedBonus = 0;
};

/// A shoe upgrade bought for gold on the gold upgrade panel.
struct SpecialShoeUpgrade {
    /// Also the key under which it is stored.
    std::string id;
    bool isObtained = false;
    /// Added to the player's running speed, world units per second.
    float speedBonus = 0;
    std::string description;
    /// Gold.
    int unlockPrice = 0;
};

struct ShoesTuning {
    std::string itemName = "Shoes";
    /// The sprite the upgrade offers show for the tool.
    std::string itemIcon = "Shoe";
    /// Highest level (levels run from 0, no shoes).
    int maxLevel = 5;
    /// Index L is applied when the shoes go from level L to L + 1; at least maxLevel entries.
    std::vector<ShoesLevel> levelTiers;
    std::vector<SpecialShoeUpgrade> specialUpgrades;
};

/// Reads and checks the shoes' section; fails with a ContentError naming the field.
ShoesTuning ReadShoes(const ContentNode& node);

} // namespace Harvest
