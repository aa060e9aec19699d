#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"

#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/ToolUpgrades.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

void ShoeHandler::Awake() {
    Singleton::Awake();
    // A stored level outside 0..maxLevel (an older or edited store) reads as the nearest valid level.
    tuning.maxLevel = std::max(tuning.maxLevel, 1);
    SetCurrentLevel(SaveLoadManager::GetShoesLevel());
}

void ShoeHandler::Start() {
    SetItemDescription(IsMaxLevel() ? std::string()
                                    : ToolUpgrades::TierDescription(tuning.levelTiers, CurrentLevel()));
    InitializeStats();
}

void ShoeHandler::UpgradeItem() {
    if (IsMaxLevel()) return;
    if (CurrentLevel() < static_cast<int>(tuning.levelTiers.size()))
        UpgradeStats(tuning.levelTiers[static_cast<std::size_t>(CurrentLevel())]);
    StoreLevel(CurrentLevel() + 1);
    EnableShoes();
    // At the highest level the last description stays.
    if (CurrentLevel() != tuning.maxLevel)
        SetItemDescription(ToolUpgrades::TierDescription(tuning.levelTiers, CurrentLevel()));
}

const SpecialShoeUpgrade* ShoeHandler::GetNextSpecialUpgrade() const {
    std::size_t next = ToolUpgrades::NextNotObtained(tuning.specialUpgrades);
    return next < tuning.specialUpgrades.size() ? &tuning.specialUpgrades[next] : nullptr;
}

void ShoeHandler::UnlockSpecialUpgrade() {
    std::size_t next = ToolUpgrades::NextNotObtained(tuning.specialUpgrades);
    if (next >= tuning.specialUpgrades.size()) return;
    SpecialShoeUpgrade& upgrade = tuning.specialUpgrades[next];
    AddSpeed(upgrade.speedBonus);
    upgrade.isObtained = true;
    ToolUpgrades::FinishPurchase(Tool::Shoes, upgrade.id, upgrade.unlockPrice);
}

void ShoeHandler::InitializeStats() {
    // Levels begin at 0, so the steps up to the current level apply tiers 0 .. level - 1.
    if (CurrentLevel() >= 1) {
        int applied = std::min(CurrentLevel(), static_cast<int>(tuning.levelTiers.size()));
        for (int index = 0; index < applied; ++index)
            UpgradeStats(tuning.levelTiers[static_cast<std::size_t>(index)]);
        EnableShoes();
    }
    LoadSpecialUpgradeInfo();
}

void ShoeHandler::UpgradeStats(const ShoesLevel& shoesLevel) {
    AddSpeed(shoesLevel.movementSpeedBonus);
}

void ShoeHandler::AddSpeed(float bonus) {
    PlayerStats* stats = PlayerStats::Instance();
    if (!stats) return;
    // A bonus that would make the speed unusable (NaN, infinite) is not applied.
    float speed = stats->movementSpeed + bonus;
    if (std::isfinite(speed)) stats->movementSpeed = speed;
}

void ShoeHandler::EnableShoes() {
    if (auto* player = PlayerController::I.Get()) player->EnableShoes();
}

void ShoeHandler::LoadSpecialUpgradeInfo() {
    // Every obtained upgrade counts, wherever it stands in the list and at any level, 0 included.
    for (SpecialShoeUpgrade& upgrade : tuning.specialUpgrades) {
        upgrade.isObtained = SaveLoadManager::GetSpecialUpgradeStatus(upgrade.id);
        if (upgrade.isObtained) AddSpeed(upgrade.speedBonus);
    }
    ToolUpgrades::LoadIntoProgress(Tool::Shoes, CurrentLevel(), tuning.specialUpgrades);
}

} // namespace Harvest
