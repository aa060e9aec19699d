// WaterBottleTuning: the water bottle skill's tuning (the "waterBottle" object of Content/tuning.json):
// its base stats, level tiers and special upgrades, which upgrade opens the area attack, and the
// thrown bottle's arc and the water circle's placement and plant sweep. Read and range-checked once.
#pragma once

#include <string>
#include <vector>

namespace Harvest {

class ContentNode;

/// One level step of the water bottle; every bonus is added, except the cooldown bonus, which is taken
/// off the wait between throws.
struct WaterBottleLevel {
    std::string description;
    float damageBonus = 0;
    float effectRadiusBonus = 0;
    float throwRangeBonus = 0;
    float throwSpeedBonus = 0;
    float slowEffectBonus = 0;
    float effectDurationBonus = 0;
    float cooldownBonus = 0;
};

/// A water bottle upgrade bought for gold; it raises the water's damage.
struct SpecialWaterBottleUpgrade {
    /// Also the key under which it is stored.
    std::string id;
    bool isObtained = false;
    float attackDamage = 0;
    std::string description;
    int unlockPrice = 0;
};

struct WaterBottleTuning {
    std::string itemName = "Water Bottle";
    /// The sprite the upgrade offers show for the tool.
    std::string itemIcon = "Drop";
    /// Highest level; levels run from 0 (locked) to maxLevel.
    int maxLevel = 5;
    std::string skillID = "waterBottle";
    /// Position, counted from 1, of the special upgrade that opens the area attack; 0 means none does.
    int aoeHitUpgradeIndex = 0;
    /// The base stats, before tiers. Seconds of running scheduler time between throws.
    float baseSkillCooldown = 3.f;
    float baseAttackDamage = 4.f;
    float baseSlowEffect = 1.f;
    /// World units.
    float baseThrowRange = 8.f;
    /// Uniform scale a water circle grows to.
    float baseEffectRadius = 2.f;
    float baseThrowSpeed = 1.f;
    /// Seconds a water circle stays before it shrinks away.
    float baseEffectDuration = 3.f;
    /// Index L is applied when the bottle goes from level L to L + 1; at least maxLevel entries.
    std::vector<WaterBottleLevel> levelTiers;
    std::vector<SpecialWaterBottleUpgrade> specialUpgrades;
    /// World height of the control point of the bottle's arc.
    float peakHeight = 6.f;
    /// World height at which a water circle lies.
    float circleHeight = 0.05f;
    /// Radius of the area attack's plant sweep around a landed circle.
    float explosionRadius = 2.5f;
};

/// Reads and checks the "waterBottle" tuning; fails through `node` naming the field and the problem.
WaterBottleTuning ReadWaterBottle(const ContentNode& node);

} // namespace Harvest
