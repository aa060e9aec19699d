// Item: the five kinds the player counts (gold and the four produce kinds) as one value, in one
// order, with the table of what each kind is called and where the store keeps it. Everything that
// holds something per kind holds a PerItem array indexed by Index(item).
// A new kind is a value added last to the enum (ItemCount follows it) and a row in ItemTable; beside
// those it takes only its content and its art: its entry under "produce" in Content/tuning.json and its
// fields and prices in the level files; a crop look in Scripts/Game/Plants/CropTemplates.cpp, a drop
// look in Scripts/Game/Plants/DropTemplates.cpp, its icon (counter and price board alike) in
// Scripts/Helpers/UI/ItemIcons.cpp and a chart colour in App/Report/ReportPalette.h. Names of its own
// (events, store functions, classes) are optional views, as the five kinds have.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Harvest {

enum class Item : std::uint8_t { Gold, Eggplant, Tomato, Wheat, Corn };

/// How many kinds there are: the last kind's place plus one.
inline constexpr std::size_t ItemCount = static_cast<std::size_t>(Item::Corn) + 1;

template <typename T> using PerItem = std::array<T, ItemCount>;

constexpr std::size_t Index(Item item) {
    return static_cast<std::size_t>(item);
}

inline constexpr PerItem<Item> AllItems = [] {
    PerItem<Item> items{};
    for (std::size_t i = 0; i < ItemCount; ++i)
        items[i] = static_cast<Item>(i);
    return items;
}();
/// The kinds that grow on the farm: every item but gold, which comes first.
inline constexpr std::array<Item, ItemCount - 1> ProduceItems = [] {
    std::array<Item, ItemCount - 1> items{};
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i] = AllItems[i + 1];
    return items;
}();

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
