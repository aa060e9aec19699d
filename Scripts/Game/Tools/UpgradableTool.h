// UpgradableTool: what the three tools keep alike for their upgradable-tool contract: the tool's tuning
// (its name, highest level, tiers and special upgrades, whose defaults are the tuning's own), the icon
// and description shown in the offers, and the current level, kept within FirstLevel..maxLevel. The
// level lives in the progress, its one holder; the tool reads and changes it there. The sickle's levels
// begin at 1, the water bottle's and the shoes' at 0. Each tool adds its own stats and level step.
#pragma once

#include "Scripts/Game/Interfaces/IUpgradable.h"
#include "Scripts/Model/Progress.h"

#include <algorithm>
#include <string>

namespace Harvest {

template <Tool Kind, int FirstLevel, typename ToolTuning> class UpgradableTool : public IUpgradable {
public:
    UpgradableTool() { StoreLevel(FirstLevel); }

    /// The editor fields the tool is built from: `itemName`, `itemIcon` (the sprite the upgrade offers
    /// show), `maxLevel`, `levelTiers`, `specialUpgrades` and the base stats. The tool's own copy:
    /// bought upgrades mark it.
    ToolTuning tuning;

    const std::string& ItemName() const override { return tuning.itemName; }
    void SetItemName(std::string name) override { tuning.itemName = std::move(name); }
    const std::string& ItemDescription() const override { return _itemDescription; }
    void SetItemDescription(std::string description) override { _itemDescription = std::move(description); }
    const std::string& ItemIcon() const override { return tuning.itemIcon; }
    void SetItemIcon(std::string icon) override { tuning.itemIcon = std::move(icon); }
    int CurrentLevel() const override { return Progress::Current().ToolState(Kind).level; }
    /// Kept within FirstLevel..MaxLevel; the stats are not rebuilt.
    void SetCurrentLevel(int level) override {
        StoreLevel(std::clamp(level, FirstLevel, std::max(tuning.maxLevel, 1)));
    }
    int MaxLevel() const override { return tuning.maxLevel; }
    /// At least 1; a current level above it comes down to it.
    void SetMaxLevel(int level) override {
        tuning.maxLevel = std::max(level, 1);
        if (CurrentLevel() > tuning.maxLevel) StoreLevel(tuning.maxLevel);
    }
    bool IsMaxLevel() const override { return CurrentLevel() >= tuning.maxLevel; }
    /// The next level as decimal text.
    std::string GetNextLevel() const { return std::to_string(CurrentLevel() + 1); }

protected:
    /// Puts the tool's level into the progress.
    static void StoreLevel(int level) { Progress::Current().SetToolLevel(Kind, level); }
    std::string _itemDescription;
};

} // namespace Harvest
