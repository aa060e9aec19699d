// DropPools: one drop pool per produce kind, sized from the content so that the largest burst it can
// cause never takes over a drop still in flight: every crop of the kind in the largest level cut at
// once, plus the most sell drops one sale throws, plus a small margin.
#pragma once

#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"

namespace Harvest {

/// Drops of `kind` the pool holds for `tuning` and the levels of `levels`; at least 1.
int DropPoolSize(Item kind, const Tuning& tuning, const LevelFile& levels);

/// Adds the four drop pools to `manager.pools`; call before the manager starts.
void AddDropPools(PoolManager& manager, const Tuning& tuning, const LevelFile& levels);

} // namespace Harvest
