// IUpgradable: the contract the three tools (sickle, water bottle, shoes) share: a display name, the
// description of the next level step, an icon, the current and highest level, and the level step itself.
// Callers reach each tool through its own type; nothing iterates over the contract.
#pragma once

#include <string>

namespace Harvest {

class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    /// The tool's display name.
    virtual const std::string& ItemName() const = 0;
    virtual void SetItemName(std::string itemName) = 0;
    /// Describes the tier the next level step will apply; empty when there is none to show.
    virtual const std::string& ItemDescription() const = 0;
    virtual void SetItemDescription(std::string itemDescription) = 0;
    /// Name of the sprite shown in the upgrade offers.
    virtual const std::string& ItemIcon() const = 0;
    virtual void SetItemIcon(std::string itemIcon) = 0;
    /// The tool's level.
    virtual int CurrentLevel() const = 0;
    virtual void SetCurrentLevel(int currentLevel) = 0;
    /// The highest level.
    virtual int MaxLevel() const = 0;
    virtual void SetMaxLevel(int maxLevel) = 0;
    /// Raises the tool by one level, applying that level's tier; does nothing at the highest level.
    virtual void UpgradeItem() = 0;
    /// True when the tool stands at its configured highest level.
    virtual bool IsMaxLevel() const = 0;
};

} // namespace Harvest
