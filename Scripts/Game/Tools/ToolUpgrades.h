// ToolUpgrades: the list lookups every upgradable tool makes over its level tiers and special
// upgrades: a tier's description read safely, and the next special upgrade not yet obtained.
#pragma once

#include <cstddef>
#include <string>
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

} // namespace Harvest::ToolUpgrades
