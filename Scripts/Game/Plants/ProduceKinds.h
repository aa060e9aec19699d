// ProduceKinds: the drop, the drop's pool object and the crop block of a produce kind, each one
// template over the item, so a new kind needs no class of its own; the named types (WheatDrop,
// TomatoBlock, ...) are aliases of these. ProduceTable builds a table with one entry per produce kind
// from a maker that is handed each kind as a compile-time value.
#pragma once

#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Plants/PlantDrop.h"
#include "Scripts/Game/Plants/PlantDropPoolObject.h"
#include "Scripts/Model/Item.h"

#include <type_traits>
#include <utility>

namespace Harvest {

/// A flying piece of produce of kind K; collecting it raises K's gained event with its share.
template <Item K> class ProduceDrop final : public PlantDrop {
public:
    Item Kind() const override { return K; }
};

/// The pooled drop of kind K: its own type, so each kind has its own pool.
template <Item K> class ProduceDropPoolObject final : public PlantDropPoolObject {};

/// The crop of kind K with nothing of its own beyond its drops.
template <Item K> class ProduceBlock final : public PlantBlock {
public:
    Item Kind() const override { return K; }
};

/// The kind handed to a ProduceTable maker: `decltype(kind)::value` is the item.
template <Item K> using ProduceKind = std::integral_constant<Item, K>;

/// `make(ProduceKind<K>{})` for each produce kind K, indexed by ProduceIndex.
template <typename Make> constexpr auto ProduceTable(Make make) {
    using Entry = decltype(make(ProduceKind<ProduceItems[0]>{}));
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return PerProduce<Entry>{make(ProduceKind<ProduceItems[I]>{})...};
    }
    (std::make_index_sequence<ProduceItems.size()>{});
}

class PoolManager;

/// The next drop of a produce kind from its pool, after its spawn; nullptr for gold or a kind without a
/// pool.
PlantDropPoolObject* TakeProduceDrop(PoolManager& pools, Item kind);

} // namespace Harvest
