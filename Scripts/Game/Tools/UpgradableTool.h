// UpgradableTool: what the three tools keep alike for their upgradable-tool contract: the name, icon
// and description shown in the offers, and the current level, kept within FirstLevel..maxLevel. The
// sickle's levels begin at 1, the water bottle's and the shoes' at 0. Each tool adds its own tiers,
// stats and level step.
#pragma once

#include "Scripts/Game/Interfaces/IUpgradable.h"

#include <algorithm>
#include <string>

namespace Harvest {

template <int FirstLevel> class UpgradableTool : public IUpgradable {
public:
    std::string itemName;
    /// Sprite name shown in the upgrade offers.
    std::string itemIcon;
    /// Highest level.
    int maxLevel = 1;

    const std::string& ItemName() const override { return itemName; }
    void SetItemName(std::string name) override { itemName = std::move(name); }
    const std::string& ItemDescription() const override { return _itemDescription; }
    void SetItemDescription(std::string description) override { _itemDescription = std::move(description); }
    const std::string& ItemIcon() const override { return itemIcon; }
    void SetItemIcon(std::string icon) override { itemIcon = std::move(icon); }
    int CurrentLevel() const override { return _currentLevel; }
    /// Kept within FirstLevel..MaxLevel; the stats are not rebuilt.
    void SetCurrentLevel(int level) override {
        _currentLevel = std::clamp(level, FirstLevel, std::max(maxLevel, 1));
    }
    int MaxLevel() const override { return maxLevel; }
    /// At least 1; a current level above it comes down to it.
    void SetMaxLevel(int level) override {
        maxLevel = std::max(level, 1);
        _currentLevel = std::min(_currentLevel, maxLevel);
    }
    bool IsMaxLevel() const override { return _currentLevel >= maxLevel; }
    /// The next level as decimal text.
    std::string GetNextLevel() const { return std::to_string(_currentLevel + 1); }

protected:
    int _currentLevel = FirstLevel;
    std::string _itemDescription;
};

} // namespace Harvest
