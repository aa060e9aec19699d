// ToolUpgrades: the list lookups every upgradable tool makes over its level tiers and special
// upgrades: a tier's description read safely, and the next special upgrade not yet obtained; and the
// steps every purchase of a special upgrade ends with.
#pragma once

#include "Scripts/Model/Progress.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Harvest::ToolUpgrades {

/// The description of tier `index`, or an empty text when the list has no such tier.
template <typename Tier> const std::string& TierDescription(const std::vector<Tier>& tiers, int index) {
    static const std::string none;
    if (index < 0 || index >= static_cast<int>(tiers.size())) return none;
    return tiers[static_cast<std::size_t>(index)].description;
}

/// Index of the first special upgrade whose isObtained is false; the list's size when all are obtained.
template <typename Upgrade> std::size_t NextNotObtained(const std::vector<Upgrade>& upgrades) {
    std::size_t index = 0;
    while (index < upgrades.size() && upgrades[index].isObtained)
        ++index;
    return index;
}

/// Puts a tool's level and special upgrades, as the tool loaded them, into the progress.
template <typename Upgrade>
void LoadIntoProgress(Tool tool, int level, const std::vector<Upgrade>& upgrades) {
    ToolProgress state{level, {}, {}};
    for (const Upgrade& upgrade : upgrades) {
        state.specialIds.push_back(upgrade.id);
        state.bought.push_back(upgrade.isObtained);
    }
    Progress::Current().LoadTool(tool, std::move(state));
}

/// Ends the purchase of the special upgrade `id`, already applied and marked obtained by its tool: the
/// ledger takes `unlockPrice` gold off (the panel enables the buy button only when the gold covers it),
/// the progress records the upgrade as bought, the gold upgrade panel shows the new state with the gold
/// the progress told it of, and the whole progress is saved at once, so the upgrade is never stored
/// without its price taken, nor the price without the upgrade.
void FinishPurchase(Tool tool, const std::string& id, int unlockPrice);

} // namespace Harvest::ToolUpgrades
