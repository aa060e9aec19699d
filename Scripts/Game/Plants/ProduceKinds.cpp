/*
 * Turns an item known only at run time into a request to the pool of that kind's own type.
 */
#include "Scripts/Game/Plants/ProduceKinds.h"

#include "Scripts/Helpers/Pooling/PoolManager.h"

namespace Harvest {

PlantDropPoolObject* TakeProduceDrop(PoolManager& pools, Item kind) {
    using Take = PlantDropPoolObject* (*)(PoolManager&);
    static constexpr PerProduce<Take> takers = ProduceTable([](auto produce) -> Take {
        return [](PoolManager& from) -> PlantDropPoolObject* {
            return from.GetObject<ProduceDropPoolObject<decltype(produce)::value>>();
        };
    });
    // Checked before indexing, because the table holds entries for produce kinds alone.
    return IsProduce(kind) ? takers[ProduceIndex(kind)](pools) : nullptr;
}

} // namespace Harvest
