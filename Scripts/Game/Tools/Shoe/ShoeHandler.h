// ShoeHandler: the shoes, the tool that makes the player run faster. They start at level 0, unseen and
// without effect; each level step adds its tier's speed to the player's running speed and puts the
// shoes on the farmer's feet, and special upgrades bought for gold add more. The shoes keep no stat of
// their own: every bonus goes into PlayerStats::movementSpeed. Their level and special-upgrade flags
// live in the progress, which the save writes.
#pragma once

#include "Scripts/Core/Content/ShoesTuning.h"
#include "Scripts/Game/Tools/UpgradableTool.h"
#include "Scripts/Helpers/Singleton.h"

#include <string>
#include <vector>

namespace Harvest {

class ShoeHandler : public Singleton<ShoeHandler>, public UpgradableTool<Tool::Shoes, 0, ShoesTuning> {
public:
    // The editor fields are the tool's `tuning` (UpgradableTool); its special upgrades are bought in order.

    void Awake() override;
    void Start() override;

    // --- IUpgradable ---
    /// Adds the tier at the current level to the running speed, moves up one level and shows the
    /// shoes; does nothing at the highest level.
    void UpgradeItem() override;

    /// The first special upgrade not yet obtained, in list order; nullptr when all are obtained.
    const SpecialShoeUpgrade* GetNextSpecialUpgrade() const;
    /// Buys the next special upgrade: its speed applies at once and its price leaves as OnGoldLost.
    /// The flag is stored at the next save. Does nothing when all are obtained.
    void UnlockSpecialUpgrade();

private:
    void InitializeStats();
    void UpgradeStats(const ShoesLevel& shoesLevel);
    /// Adds `bonus` to the player's running speed.
    static void AddSpeed(float bonus);
    static void EnableShoes();
    void LoadSpecialUpgradeInfo();
};

} // namespace Harvest
