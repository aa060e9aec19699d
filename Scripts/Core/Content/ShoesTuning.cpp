#include "Scripts/Core/Content/ShoesTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

namespace {

// Bonuses are never negative: nothing in the game lowers the running speed, so it stays at least the
// player's own speed whatever is applied.
ShoesLevel ReadShoesLevel(const ContentNode& node) {
    ShoesLevel t;
    t.description = node.String("description");
    t.movementSpeedBonus = node.Number("movementSpeedBonus", 0.f, 100.f);
    return t;
}

SpecialShoeUpgrade ReadSpecialShoeUpgrade(const ContentNode& node) {
    SpecialShoeUpgrade t;
    t.id = node.String("id");
    if (t.id.empty()) node.Fail("id", "must not be empty");
    t.speedBonus = node.Number("speedBonus", 0.f, 100.f);
    t.description = node.String("description");
    t.unlockPrice = node.Integer("unlockPrice", 0, 1000000000);
    return t;
}

} // namespace

ShoesTuning ReadShoes(const ContentNode& node) {
    ShoesTuning t;
    t.itemName = node.String("itemName");
    t.itemIcon = node.Sprite("itemIcon", t.itemIcon);
    t.maxLevel = node.Integer("maxLevel", 1, 1000);
    node.ForEach("levelTiers",
                 [&](const ContentNode& tier) { t.levelTiers.push_back(ReadShoesLevel(tier)); });
    // Levels run from 0 to maxLevel and the step from level L reads tier L, so tiers 0..maxLevel-1 exist.
    if (static_cast<int>(t.levelTiers.size()) < t.maxLevel)
        node.Fail("levelTiers", "must hold at least maxLevel (" + std::to_string(t.maxLevel) + ") tiers");
    node.ForEach("specialUpgrades", [&](const ContentNode& upgrade) {
        t.specialUpgrades.push_back(ReadSpecialShoeUpgrade(upgrade));
    });
    return t;
}

} // namespace Harvest
