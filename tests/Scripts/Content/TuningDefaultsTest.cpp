// Components added bare, without a template handing them their tuning, play as the tuning's own
// defaults: no component keeps a second default of its own for a tuned value.
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Plants/Wheat/WheatBlock.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Support/GameFixture.h"

using namespace Harvest;

namespace {

// Adds components the way a scene without templates would, with no tuning assigned at any point.
class BareComponents : public GameFixture {
protected:
    // Each call makes an object of its own, so no component under test finds another one beside
    // it. The reference stays usable because the engine keeps the object.
    template <typename T> T& Bare(const char* name) { return engine->CreateObject(name).AddComponent<T>(); }
};

// Compares what each component reports in play with a default-constructed tuning struct. A default
// changed in the struct but repeated as a literal in the component shows up here as a mismatch.
TEST_F(BareComponents, PlayAsTheDefaultTuning) {
    auto& sickle = Bare<SickleHandler>("Sickle");
    auto& bottle = Bare<WaterBottleHandler>("Water Bottle");
    auto& stats = Bare<PlayerStats>("Player");
    auto& crop = Bare<WheatBlock>("Wheat");
    auto& slime = Bare<FixedEnemy>("Slime");
    // The values are read only after a frame has run, so whatever a component sets up in its first
    // frame is part of what is compared.
    Step();

    // The reference values are the structs' own member defaults, not the shipped tuning file, so
    // retuning that file does not affect this test.
    const SickleTuning sickleTuning;
    const WaterBottleTuning bottleTuning;
    const PlayerTuning playerTuning;
    struct Case {
        const char* value;
        float played, tuned;
    };
    // All values are held as floats to fit one table; the highest level is a small whole number,
    // which a float holds exactly.
    const Case cases[] = {
        {"sickle damage", sickle.Damage(), sickleTuning.baseDamage},
        {"sickle heaviness", sickle.Heaviness(), sickleTuning.baseHeaviness},
        {"sickle swing speed", sickle.SpeedMultiplier(), sickleTuning.baseAttackSpeed},
        {"sickle cooldown", sickle.CooldownDuration(), sickleTuning.baseSkillCooldown},
        {"sickle highest level", static_cast<float>(sickle.MaxLevel()),
         static_cast<float>(sickleTuning.maxLevel)},
        {"bottle damage", bottle.AttackDamage(), bottleTuning.baseAttackDamage},
        {"bottle splash size", bottle.EffectRadius(), bottleTuning.baseEffectRadius},
        {"bottle cooldown", bottle.CooldownDuration(), bottleTuning.baseSkillCooldown},
        {"running speed", stats.movementSpeed, playerTuning.movementSpeed},
        {"health", stats.maxHealth, playerTuning.maxHealth},
        {"crop durability", crop.Durability(), CropTuning{}.baseHealth},
        {"slime health", slime.CurrentHealth(), SlimeTuning{}.baseHealth},
    };
    // EXPECT rather than ASSERT, so one run lists every value that has drifted.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.played, c.tuned) << c.value;
}

} // namespace
