#include "Scripts/Game/Tools/WaterBottle/WaterBottlePools.h"

#include "Scripts/Game/Tools/WaterBottle/WaterBottle.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottlePoolObject.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleTemplates.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCirclePoolObject.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

namespace {

// Beyond this the content asks for more puddles at once than a phone could draw; the pool then takes
// over the oldest, which a circle survives (each use starts from a clean circle).
constexpr int MostObjects = 512;
// Below this the wait between throws is refused by the content anyway.
constexpr float ShortestCooldown = 0.05f;

// Most objects alive at once when each lives `lifetime` seconds from its throw's moment and a throw
// comes every `cooldown` seconds.
int ObjectsAlive(float lifetime, float cooldown) {
    const double count = std::ceil(static_cast<double>(lifetime) / std::max(cooldown, ShortestCooldown)) + 1;
    return static_cast<int>(std::clamp(count, 1.0, static_cast<double>(MostObjects)));
}

// The largest ObjectsAlive over the levels that throw (1..maxLevel), `lifetime` read at each level.
template <typename Lifetime> int MostAliveOverLevels(const WaterBottleTuning& tuning, Lifetime lifetime) {
    float cooldown = tuning.baseSkillCooldown;
    float duration = tuning.baseEffectDuration;
    int most = 1;
    const int levels = std::min(tuning.maxLevel, static_cast<int>(tuning.levelTiers.size()));
    for (int level = 1; level <= levels; ++level) {
        const WaterBottleLevel& tier = tuning.levelTiers[static_cast<std::size_t>(level - 1)];
        cooldown -= tier.cooldownBonus;
        duration += tier.effectDurationBonus;
        most = std::max(most, ObjectsAlive(lifetime(duration), cooldown));
    }
    return most;
}

} // namespace

int WaterBottlePoolSize(const WaterBottleTuning& tuning) {
    return MostAliveOverLevels(tuning, [](float) { return WaterBottle::FlightDuration; });
}

int WaterCirclePoolSize(const WaterBottleTuning& tuning) {
    // A circle lands at the end of the flight and is gone when its shrink after the effect ends.
    return MostAliveOverLevels(tuning, [](float duration) {
        return std::max(duration, 0.f) + WaterCirclePoolObject::ShrinkDuration;
    });
}

void AddWaterBottlePools(PoolManager& manager, const WaterBottleTuning& tuning) {
    manager.pools.push_back(
        Pool::Of<WaterBottlePoolObject>(MakeWaterBottleTemplate(tuning), WaterBottlePoolSize(tuning)));
    manager.pools.push_back(
        Pool::Of<WaterCirclePoolObject>(MakeWaterCircleTemplate(tuning), WaterCirclePoolSize(tuning)));
}

} // namespace Harvest
