/*
 * Turns the tuning file into one filled Tuning and stops at a value that is out of range or at
 * odds with another. LoadTuningFile opens the document and hands each section's node to a reader,
 * which builds its own struct and returns it by value. A range for a single field travels with the
 * read itself, while a rule that joins several fields is tested once those fields are in, so the
 * order inside a reader matters. Checks that span sections wait until the sections they compare
 * are loaded. A failure leaves by exception, so the caller gets a complete Tuning or none.
 */
#include "Scripts/Core/Content/TuningContent.h"

#include "Scripts/Core/Content/ContentReader.h"

#include <algorithm>
#include <set>

namespace Harvest {

namespace {

// Below these the sickle would swing without pause or never finish a swing.
constexpr float MinSickleCooldown = 0.05f;
constexpr float MinSickleSpeed = 0.1f;

PlayerTuning ReadPlayer(const ContentNode& node) {
    PlayerTuning t;
    t.movementSpeed = node.Number("movementSpeed", 0.5f, 100.f);
    t.rotationSpeed = node.Number("rotationSpeed", 0.1f, 100.f);
    t.maxHealth = node.Number("maxHealth", 1.f, 100000.f);
    t.needTimeForMakeAction = node.Number("needTimeForMakeAction", 0.f, 30.f);
    t.indicateTransparency = node.Number("indicateTransparency", 0.f, 1.f);
    t.hitEffectDuration = node.Number("hitEffectDuration", 0.f, 5.f);
    t.maxKnockBackDistance = node.Number("maxKnockBackDistance", 0.f, 20.f);
    // The fourth argument is the value t already holds from its initialiser in the struct, so the
    // fallback is written down in one place, the header.
    t.deathPenaltyShare = node.Number("deathPenaltyShare", 0.f, 1.f, t.deathPenaltyShare);
    t.respawnClearance = node.Number("respawnClearance", 0.f, 20.f);
    t.respawnSearchRadius = node.Number("respawnSearchRadius", 0.f, 100.f);
    t.originalColor = node.Color("bodyColor", t.originalColor);
    t.hitColor = node.Color("hitColor", t.hitColor);
    ContentNode regeneration = node.Child("regeneration");
    t.regeneration.skillID = regeneration.String("skillID");
    // The floor above 0 keeps a real pause between two regenerations; a cooldown of 0 would have
    // no time between them.
    t.regeneration.skillCooldown = regeneration.Number("skillCooldown", 0.05f, 3600.f);
    t.regeneration.regenValue = regeneration.Number("regenValue", 0.f, 100000.f);
    return t;
}

// Fills the framings from the camera node itself and the two nested groups from their child nodes.
// The pairing of field and key is not always by name: cameraFollowSpeed comes from "followSpeed"
// and pausedCameraFollowSpeed from "pausedFollowSpeed".
CameraTuning ReadCamera(const ContentNode& node) {
    CameraTuning t;
    t.followOffset = node.Vector3("followOffset");
    t.followRotation = node.Vector3("followRotation");
    t.cameraFollowSpeed = node.Number("followSpeed", 0.f, 1000.f);
    t.pausedFollowOffset = node.Vector3("pausedFollowOffset");
    t.pausedFollowRotation = node.Vector3("pausedFollowRotation");
    t.pausedCameraFollowSpeed = node.Number("pausedFollowSpeed", 0.f, 1000.f);
    t.titleFollowOffset = node.Vector3("titleFollowOffset");
    t.titleFollowRotation = node.Vector3("titleFollowRotation");
    t.fieldOfView = node.Number("fieldOfView", 10.f, 120.f);
    ContentNode keep = node.Child("keepInView");
    t.keepInView.blend = keep.Number("blend", 0.f, 1.f);
    t.keepInView.nearRange = keep.Number("nearRange", 0.f, 1000.f);
    t.keepInView.farRange = keep.Number("farRange", 0.f, 1000.f);
    // Each range is valid alone, so their order needs its own test, after both are read. Equal
    // values pass: 16 and 16 is accepted, giving a sharp edge with no fading stretch, while 16 and
    // 15 is refused.
    if (t.keepInView.farRange < t.keepInView.nearRange) keep.Fail("farRange", "must not be below nearRange");
    // A factor of 1 leaves the follow offset as it is, so with this lower bound the limit can stop
    // the pull-back but cannot ask for a camera closer than the normal framing.
    t.keepInView.maxPullBack = keep.Number("maxPullBack", 1.f, 5.f);
    t.keepInView.margin = keep.Number("margin", 0.1f, 1.f);
    t.keepInView.easeSpeed = keep.Number("easeSpeed", 0.f, 1000.f);
    t.keepInView.settleTime = keep.Number("settleTime", 0.f, 30.f);
    // The upper bound of 4 is the whole span between a factor of 1 and the largest maxPullBack, 5.
    t.keepInView.pullBackBand = keep.Number("pullBackBand", 0.f, 4.f);
    t.keepInView.shiftBand = keep.Number("shiftBand", 0.f, 100.f);
    ContentNode look = node.Child("landLook");
    t.landLook.lookTime = look.Number("lookTime", 0.f, 10.f);
    t.landLook.followSpeed = look.Number("followSpeed", 0.f, 1000.f);
    // These two sit directly in the camera node, not in a child group as keepInView and landLook
    // do, so the keys carry the seeThrough prefix. The speed starts at 0.1 because at 0 the alpha
    // would not move at all.
    t.seeThrough.alpha = node.Number("seeThroughAlpha", 0.f, 1.f, t.seeThrough.alpha);
    t.seeThrough.speed = node.Number("seeThroughSpeed", 0.1f, 100.f, t.seeThrough.speed);
    return t;
}

HudTuning ReadHud(const ContentNode& node) {
    HudTuning t;
    t.originalScale = node.Vector3("originalScale");
    t.shrinkScale = node.Vector3("shrinkScale");
    t.originalBarColor = node.Color("originalBarColor");
    t.colorToChange = node.Color("colorToChange");
    t.holderOriginalPosition = node.Number("holderOriginalPosition", -2000.f, 2000.f);
    t.holderHidePosition = node.Number("holderHidePosition", -2000.f, 2000.f);
    t.holderDisappearInterval = node.Number("holderDisappearInterval", 0.f, 60.f);
    t.signFadeShare = node.Number("signFadeShare", 0.05f, 1.f, t.signFadeShare);
    return t;
}

CropTuning ReadCrop(const ContentNode& node) {
    CropTuning t;
    t.dropCount = node.Integer("dropCount", 0, 64);
    t.gainValue = node.Integer("gainValue", 0, 1000000);
    t.hitEffectDuration = node.Number("hitEffectDuration", 0.f, 5.f);
    t.hitColor = node.Color("hitColor");
    t.respawnTime = node.Number("respawnTime", 0.f, 3600.f);
    // The small positive floor keeps a crop from starting with no health.
    t.baseHealth = node.Number("baseHealth", 0.001f, 1000000.f);
    t.expDrop = node.Number("expDrop", 0.f, 1000000.f);
    t.wetColor = node.Color("wetColor");
    t.dryColor = node.Color("dryColor");
    return t;
}

// With the lowest baseSpeed allowed, 11, the slowest sellable drop draws a speed of 1, still above
// 0.
DropTuning ReadDrop(const ContentNode& node) {
    DropTuning t;
    // A sellable drop's speed is drawn from [baseSpeed - 10, baseSpeed]; it must stay positive.
    t.baseSpeed = node.Number("baseSpeed", 11.f, 500.f);
    t.sellPrice = node.Integer("sellPrice", 0, 1000000);
    t.burstDistance = node.Number("burstDistance", 0.f, 50.f, t.burstDistance);
    return t;
}

SaveTuning ReadSave(const ContentNode& node) {
    SaveTuning t;
    t.interval = node.Number("interval", 0.f, 30.f);
    // The range above lets 0 through, so the strict bound is tested apart: 0 is refused here, 0.5
    // passes.
    if (t.interval <= 0.f) node.Fail("interval", "must be more than 0 (seconds between two saves)");
    return t;
}

// Both values start at 1, because a drop standing for 0 produce, or a sale limited to 0 drops,
// could not carry anything sold.
EconomyTuning ReadEconomy(const ContentNode& node) {
    EconomyTuning t;
    t.sellDivider = node.Integer("sellDivider", 1, 1000000);
    t.sellDropLimit = node.Integer("sellDropLimit", 1, 1000);
    return t;
}

// Each bonus is read with 0 as its fallback, which leaves the stat unchanged. Negative bonuses are
// allowed here; whether their sum is acceptable is decided later by CheckEverySickleLevel, which
// sees the tiers together.
SickleLevel ReadSickleLevel(const ContentNode& node) {
    SickleLevel t;
    t.description = node.String("description");
    t.attackDamageBonus = node.Number("attackDamageBonus", -1000000.f, 1000000.f, 0.f);
    t.heavinessBonus = node.Number("heavinessBonus", -1000.f, 1000.f, 0.f);
    t.hitRangeBonus = node.Number("hitRangeBonus", -1000.f, 1000.f, 0.f);
    t.hitSpeedBonus = node.Number("hitSpeedBonus", -10.f, 10.f, 0.f);
    // This one is subtracted from the cooldown where the others are added to their stat, so a
    // positive value makes the sickle swing more often.
    t.cooldownBonus = node.Number("cooldownBonus", -60.f, 60.f, 0.f);
    return t;
}

// An upgrade may lower the damage, which is why CheckEverySickleLevel follows the running sum.
// Emptiness of the id is tested here, uniqueness in LoadTuningFile, where the other tools' ids are
// known too. The isObtained flag is not read from the file and stays false.
SpecialSickleUpgrade ReadSpecialSickleUpgrade(const ContentNode& node) {
    SpecialSickleUpgrade t;
    t.id = node.String("id");
    if (t.id.empty()) node.Fail("id", "must not be empty");
    t.attackDamage = node.Number("attackDamage", -1000000.f, 1000000.f);
    t.description = node.String("description");
    t.unlockPrice = node.Integer("unlockPrice", 0, 1000000000);
    return t;
}

// The sickle's stats must stay usable at every level it can reach, each on its own: level L has the
// base stats with tiers 1 .. L-1 applied, so a tier that dips a stat on the way up is refused even when
// a later one makes up for it, and tier 0, never applied, is not looked at. The damage must also stay
// usable with the special upgrades bought so far, which are bought in their order.
void CheckEverySickleLevel(const ContentNode& node, const SickleTuning& t) {
    // Finds the lowest total the upgrades reach when bought in order, starting from 0 for none
    // bought. Damages of -3 and +5 give running sums of -3 and 2, so the lowest is -3, and a
    // sickle with damage 2 would be refused although the full set ends at +2.
    float lowestSpecials = 0, specials = 0;
    for (const SpecialSickleUpgrade& upgrade : t.specialUpgrades) {
        specials += upgrade.attackDamage;
        lowestSpecials = std::min(lowestSpecials, specials);
    }
    float cooldown = t.baseSkillCooldown;
    float speed = t.baseAttackSpeed;
    float damage = t.baseDamage;
    float heaviness = t.baseHeaviness;
    for (int level = 1; level <= t.maxLevel; ++level) {
        if (level > 1) {
            // Level 1 keeps the base stats; level 2 applies index 1, level 3 index 2. With
            // maxLevel 5 the highest index is 4. There is no bounds test here, so the tier count
            // must have been checked before.
            const SickleLevel& tier = t.levelTiers[static_cast<std::size_t>(level - 1)];
            cooldown -= tier.cooldownBonus;
            speed += tier.hitSpeedBonus;
            damage += tier.attackDamageBonus;
            heaviness += tier.heavinessBonus;
        }
        const std::string at = " at level " + std::to_string(level);
        // The test runs inside the loop to catch a dip at its own level. A base of 0.6 with 0.58
        // from tier 1 leaves about 0.02 at level 2 and is refused, even if tier 2 would add 0.3
        // back.
        if (cooldown < MinSickleCooldown)
            node.Fail("levelTiers", "cooldownBonus values leave the swing cooldown below 0.05 s" + at);
        if (speed < MinSickleSpeed)
            node.Fail("levelTiers", "hitSpeedBonus values leave the swing speed below 0.1" + at);
        if (damage < 0) node.Fail("levelTiers", "attackDamageBonus values leave the damage below 0" + at);
        // Comes after the plain damage test, so a failure here means that the tiers alone were
        // fine and the special upgrades are to blame. With no negative running sum, lowestSpecials
        // is 0 and this adds no further demand.
        if (damage + lowestSpecials < 0)
            node.Fail("specialUpgrades", "attackDamage values leave the damage below 0" + at);
        if (heaviness < 0) node.Fail("levelTiers", "heavinessBonus values leave the heaviness below 0" + at);
    }
}

SickleTuning ReadSickle(const ContentNode& node) {
    SickleTuning t;
    t.itemName = node.String("itemName");
    t.itemIcon = node.Sprite("itemIcon", t.itemIcon);
    t.maxLevel = node.Integer("maxLevel", 1, 1000);
    t.skillID = node.String("skillID");
    t.baseSkillCooldown = node.Number("baseSkillCooldown", MinSickleCooldown, 60.f);
    t.baseHeaviness = node.Number("baseHeaviness", 0.f, 1000.f);
    t.baseDamage = node.Number("baseDamage", 0.f, 1000000.f);
    t.baseAttackSpeed = node.Number("baseAttackSpeed", MinSickleSpeed, 10.f);
    node.ForEach("levelTiers",
                 [&](const ContentNode& tier) { t.levelTiers.push_back(ReadSickleLevel(tier)); });
    // Levels run from 1 to maxLevel and the step from level L reads tier L, so tiers 0..maxLevel-1 exist.
    if (static_cast<int>(t.levelTiers.size()) < t.maxLevel)
        node.Fail("levelTiers", "must hold at least maxLevel (" + std::to_string(t.maxLevel) + ") tiers");
    node.ForEach("specialUpgrades", [&](const ContentNode& upgrade) {
        t.specialUpgrades.push_back(ReadSpecialSickleUpgrade(upgrade));
    });
    // Needs maxLevel, the base stats, the tiers and the special upgrades, so it has to follow all
    // of those reads and the tier count check.
    CheckEverySickleLevel(node, t);
    return t;
}

} // namespace

Tuning LoadTuningFile(const std::string& path) {
    ContentDocument document(path);
    ContentNode root = document.Root();
    // Tested before the first Child call, since every section below is looked up by name in this
    // object.
    if (!document.Json().is_object()) root.Fail("", "must be a JSON object");
    Tuning tuning;
    tuning.player = ReadPlayer(root.Child("player"));
    tuning.camera = ReadCamera(root.Child("camera"));
    ContentNode ui = root.Child("ui");
    tuning.ui.fadeTime = ui.Number("fadeTime", 0.f, 5.f);
    tuning.ui.pressGuard = ui.Number("pressGuard", 0.f, 5.f, tuning.ui.pressGuard);
    tuning.ui.hud = ReadHud(ui.Child("hud"));
    tuning.ui.upgrades = ReadUpgradeScreens(ui.Child("upgrades"));
    tuning.ui.pause = ReadPauseScreen(ui.Child("pause"));
    tuning.ui.dragTutorial = ReadDragTutorialTuning(ui.Child("dragTutorial"));
    tuning.economy = ReadEconomy(root.Child("economy"));
    ContentNode produce = root.Child("produce");
    // The item's content name picks the group in the file and ProduceIndex picks the slot in the
    // array, so file order does not matter. Each kind in ProduceItems needs both a crop and a drop
    // group.
    for (Item kind : ProduceItems) {
        ContentNode entry = produce.Child(std::string(ContentName(kind)));
        ProduceTuning& out = tuning.produce[ProduceIndex(kind)];
        out.crop = ReadCrop(entry.Child("crop"));
        out.drop = ReadDrop(entry.Child("drop"));
    }
    tuning.sickle = ReadSickle(root.Child("sickle"));
    tuning.shoes = ReadShoes(root.Child("shoes"));
    tuning.lands = ReadLandTuning(root.Child("lands"));
    tuning.waterBottle = ReadWaterBottle(root.Child("waterBottle"));
    tuning.enemies = ReadEnemies(root.Child("enemies"));
    tuning.save = ReadSave(root.Child("save"));
    tuning.hint = ReadHintTuning(root.Child("hint"));
    tuning.feedback = ReadFeedbackTuning(root.Child("feedback"));
    tuning.render = ReadRenderTuning(root.Child("render"));
    // Special-upgrade ids are store keys: they must be unique.
    std::set<std::string> ids;
    // One set is shared by the three loops, so an id used by the sickle and again by the shoes is
    // refused as well. insert reports false in second when the id is already there, and the
    // message names the group where the repeat was met.
    for (const SpecialSickleUpgrade& upgrade : tuning.sickle.specialUpgrades)
        if (!ids.insert(upgrade.id).second)
            root.Fail("sickle.specialUpgrades", "id \"" + upgrade.id + "\" is used twice");
    for (const SpecialShoeUpgrade& upgrade : tuning.shoes.specialUpgrades)
        if (!ids.insert(upgrade.id).second)
            root.Fail("shoes.specialUpgrades", "id \"" + upgrade.id + "\" is used twice");
    for (const SpecialWaterBottleUpgrade& upgrade : tuning.waterBottle.specialUpgrades)
        if (!ids.insert(upgrade.id).second)
            root.Fail("waterBottle.specialUpgrades", "id \"" + upgrade.id + "\" is used twice");
    // Stays after every section has been read; a reader for a new section belongs above this line.
    document.RefuseUnknownFields();
    return tuning;
}

} // namespace Harvest
