// WaterBottlePools: the bottle pool and the water circle pool, sized from the tuning so that the pool
// never hands out a bottle still in the air nor a circle still on the ground: at the level with the
// shortest wait between throws (and the longest-lasting circles) every throw in flight, and every
// circle from landing until it has shrunk away, has its own object, plus one.
#pragma once

#include "Scripts/Core/Content/WaterBottleTuning.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"

namespace Harvest {

/// Bottles the pool holds for `tuning`; at least 1.
int WaterBottlePoolSize(const WaterBottleTuning& tuning);
/// Water circles the pool holds for `tuning`; at least 1.
int WaterCirclePoolSize(const WaterBottleTuning& tuning);

/// Adds the bottle and circle pools to `manager.pools`; call before the manager starts.
void AddWaterBottlePools(PoolManager& manager, const WaterBottleTuning& tuning);

} // namespace Harvest
