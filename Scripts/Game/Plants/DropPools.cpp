#include "Scripts/Game/Plants/DropPools.h"

#include "Scripts/Game/Plants/DropTemplates.h"
#include "Scripts/Game/Plants/ProduceKinds.h"

#include <algorithm>
#include <cstdint>

namespace Harvest {

namespace {

// Drops beyond what one sale and the largest harvest need: a land payment's few unlock drops.
constexpr std::int64_t Margin = 8;
// A content file can describe a field far bigger than any phone holds; beyond this the pool hands out
// drops in flight again, which a drop survives (each use starts from a clean drop).
constexpr std::int64_t MostDrops = 8192;

} // namespace

int DropPoolSize(Item kind, const Tuning& tuning, const LevelFile& levels) {
    std::int64_t crops = 0;
    for (const LevelLayout& level : levels.levels)
        crops = std::max<std::int64_t>(crops, level.TotalCropCount(kind));
    const std::int64_t perKill = std::max(tuning.Of(kind).crop.dropCount, 0);
    const std::int64_t sale = std::max(tuning.economy.sellDropLimit, 0);
    return static_cast<int>(std::clamp<std::int64_t>(crops * perKill + sale + Margin, 1, MostDrops));
}

void AddDropPools(PoolManager& manager, const Tuning& tuning, const LevelFile& levels) {
    using MakePool = Pool (*)(Platform::Template, int);
    static constexpr PerProduce<MakePool> makers = ProduceTable(
        [](auto kind) -> MakePool { return &Pool::Of<ProduceDropPoolObject<decltype(kind)::value>>; });
    for (Item kind : ProduceItems)
        manager.pools.push_back(makers[ProduceIndex(kind)](MakeDropTemplate(kind, tuning.Of(kind).drop),
                                                           DropPoolSize(kind, tuning, levels)));
}

} // namespace Harvest
