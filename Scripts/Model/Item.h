// Item: the five kinds the player counts (gold and the four produce kinds) as one value, in one
// order, with the table of what each kind is called and where the store keeps it. Everything that
// holds something per kind holds a PerItem array indexed by Index(item).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Harvest {

enum class Item : std::uint8_t { Gold, Eggplant, Tomato, Wheat, Corn };

inline constexpr std::size_t ItemCount = 5;

template <typename T> using PerItem = std::array<T, ItemCount>;

constexpr std::size_t Index(Item item) {
    return static_cast<std::size_t>(item);
}

inline constexpr PerItem<Item> AllItems{Item::Gold, Item::Eggplant, Item::Tomato, Item::Wheat, Item::Corn};
/// The kinds that grow on the farm: every item but gold.
inline constexpr std::array<Item, ItemCount - 1> ProduceItems{Item::Eggplant, Item::Tomato, Item::Wheat,
                                                              Item::Corn};

constexpr bool IsProduce(Item item) {
    return item != Item::Gold;
}

/// A produce item's place among ProduceItems (eggplant 0 … corn 3); meaningless for gold.
constexpr std::size_t ProduceIndex(Item item) {
    return Index(item) - 1;
}

template <typename T> using PerProduce = std::array<T, ProduceItems.size()>;

/// Every text of the table is a literal, so `data()` gives a C string.
struct ItemInfo {
    /// The kind's name in dumps, store keys and texts.
    std::string_view name;
    /// The kind's name in content files (lower case).
    std::string_view contentName;
    /// The store's key for the kind's count.
    std::string_view storedKey;
};

inline constexpr PerItem<ItemInfo> ItemTable{{
    {"Gold", "gold", "GoldAmount"},
    {"Eggplant", "eggplant", "EggplantAmount"},
    {"Tomato", "tomato", "TomatoAmount"},
    {"Wheat", "wheat", "WheatAmount"},
    {"Corn", "corn", "CornAmount"},
}};

constexpr const ItemInfo& Info(Item item) {
    return ItemTable[Index(item)];
}
constexpr std::string_view NameOf(Item item) {
    return Info(item).name;
}

constexpr std::string_view ContentName(Item item) {
    return Info(item).contentName;
}

/// The item a content file names, or none for a name that is not one.
constexpr std::optional<Item> ItemNamed(std::string_view name) {
    for (Item item : AllItems)
        if (NameOf(item) == name) return item;
    return std::nullopt;
}

} // namespace Harvest
