/*
 * Reads the water bottle's group into a WaterBottleTuning and refuses tiers that would spoil a
 * stat at some level. ReadWaterBottle takes the base stats first, then the tiers, and
 * CheckEveryLevel replays the tiers over those base stats. The special upgrades follow, since the
 * index that selects one of them is bounded by how many there are.
 */
#include "Scripts/Core/Content/WaterBottleTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

#include <algorithm>

namespace Harvest {

namespace {

constexpr float MinCooldown = 0.05f;
// Like MinCooldown, this bounds the base value as well as the value at each level, and the failure
// text repeats the number.
constexpr float MinEffectRadius = 0.05f;

WaterBottleLevel ReadLevel(const ContentNode& node) {
    WaterBottleLevel t;
    t.description = node.String("description");
    t.damageBonus = node.Number("damageBonus", -1000000.f, 1000000.f, 0.f);
    t.effectRadiusBonus = node.Number("effectRadiusBonus", -1000.f, 1000.f, 0.f);
    t.throwRangeBonus = node.Number("throwRangeBonus", -1000.f, 1000.f, 0.f);
    t.throwSpeedBonus = node.Number("throwSpeedBonus", -1000.f, 1000.f, 0.f);
    t.slowEffectBonus = node.Number("slowEffectBonus", -1000.f, 1000.f, 0.f);
    t.effectDurationBonus = node.Number("effectDurationBonus", -3600.f, 3600.f, 0.f);
    // Subtracted in CheckEveryLevel, so a positive bonus shortens the cooldown and a negative one
    // lengthens it.
    t.cooldownBonus = node.Number("cooldownBonus", -60.f, 60.f, 0.f);
    return t;
}

SpecialWaterBottleUpgrade ReadSpecial(const ContentNode& node) {
    SpecialWaterBottleUpgrade t;
    t.id = node.String("id");
    if (t.id.empty()) node.Fail("id", "must not be empty");
    // Not allowed below 0, so buying upgrades cannot lower the damage and CheckEveryLevel can
    // leave them out.
    t.attackDamage = node.Number("attackDamage", 0.f, 1000000.f);
    t.description = node.String("description");
    t.unlockPrice = node.Integer("unlockPrice", 0, 1000000000);
    return t;
}

// The stats must stay usable at every level the bottle can reach, not only at the highest: a tier
// with a negative bonus can dip a stat on the way up.
void CheckEveryLevel(const ContentNode& node, const WaterBottleTuning& t) {
    // These start as the level 0 stats, which the ranges in ReadWaterBottle have already bounded,
    // so the loop can begin at level 1.
    float cooldown = t.baseSkillCooldown;
    float damage = t.baseAttackDamage;
    float range = t.baseThrowRange;
    float radius = t.baseEffectRadius;
    float duration = t.baseEffectDuration;
    for (int level = 1; level <= t.maxLevel; ++level) {
        // Level 1 applies index 0, because the bottle starts at level 0. With maxLevel 3 the
        // indices are 0, 1 and 2; the tier count must have been checked before, as nothing here
        // tests the bounds.
        const WaterBottleLevel& tier = t.levelTiers[static_cast<std::size_t>(level - 1)];
        cooldown -= tier.cooldownBonus;
        damage += tier.damageBonus;
        range += tier.throwRangeBonus;
        radius += tier.effectRadiusBonus;
        duration += tier.effectDurationBonus;
        const std::string at = " at level " + std::to_string(level);
        // A base of 1 with bonuses of 0.5 and 0.46 leaves 0.5 at level 1 and about 0.04 at level
        // 2, so level 2 is refused whatever tier 2 gives back.
        if (cooldown < MinCooldown)
            node.Fail("levelTiers", "cooldownBonus values leave the cooldown below 0.05 s" + at);
        if (damage < 0) node.Fail("levelTiers", "damageBonus values leave the damage below 0" + at);
        if (range < 0) node.Fail("levelTiers", "throwRangeBonus values leave the throw range below 0" + at);
        if (radius < MinEffectRadius)
            node.Fail("levelTiers", "effectRadiusBonus values leave the effect radius below 0.05" + at);
        if (duration < 0)
            node.Fail("levelTiers", "effectDurationBonus values leave the effect duration below 0" + at);
    }
}

} // namespace

WaterBottleTuning ReadWaterBottle(const ContentNode& node) {
    WaterBottleTuning t;
    t.itemName = node.String("itemName");
    t.itemIcon = node.Sprite("itemIcon", t.itemIcon);
    t.maxLevel = node.Integer("maxLevel", 1, 1000);
    t.skillID = node.String("skillID");
    t.baseSkillCooldown = node.Number("baseSkillCooldown", MinCooldown, 60.f);
    t.baseAttackDamage = node.Number("baseAttackDamage", 0.f, 1000000.f);
    t.baseSlowEffect = node.Number("baseSlowEffect", 0.f, 1000.f);
    t.baseThrowRange = node.Number("baseThrowRange", 0.f, 1000.f);
    t.baseEffectRadius = node.Number("baseEffectRadius", MinEffectRadius, 1000.f);
    t.baseThrowSpeed = node.Number("baseThrowSpeed", 0.f, 1000.f);
    t.baseEffectDuration = node.Number("baseEffectDuration", 0.f, 3600.f);
    node.ForEach("levelTiers", [&](const ContentNode& tier) { t.levelTiers.push_back(ReadLevel(tier)); });
    // Levels run from 0 to maxLevel and the step from level L reads tier L, so tiers 0..maxLevel-1 exist.
    if (static_cast<int>(t.levelTiers.size()) < t.maxLevel)
        node.Fail("levelTiers", "must hold at least maxLevel (" + std::to_string(t.maxLevel) + ") tiers");
    // Has to come after the count check, which makes sure that every tier up to maxLevel - 1
    // exists.
    CheckEveryLevel(node, t);
    node.ForEach("specialUpgrades",
                 [&](const ContentNode& upgrade) { t.specialUpgrades.push_back(ReadSpecial(upgrade)); });
    // 0 leaves the area attack out; any other value must name one of the special upgrades.
    t.aoeHitUpgradeIndex = node.Integer(
        "aoeHitUpgradeIndex", 0, static_cast<int>(std::min<std::size_t>(t.specialUpgrades.size(), 1000)));
    // Both heights may be negative, unlike the radius below, for which 0 is the lowest value.
    t.peakHeight = node.Number("peakHeight", -1000.f, 1000.f);
    t.circleHeight = node.Number("circleHeight", -1000.f, 1000.f);
    t.explosionRadius = node.Number("explosionRadius", 0.f, 1000.f);
    return t;
}

} // namespace Harvest
