/*
 * Turns a table of tinted sprite parts into UI elements. An item selects its row by index, a level
 * requirement uses the one-part lock, and both go through the same builder, which makes a root
 * element and hangs one image per part under it. Offsets and sizes are multiplied by one common
 * scale, so an icon keeps its proportions in a placement that is not square.
 */
#include "Scripts/Helpers/UI/ItemIcons.h"

#include "Scripts/Helpers/UI/UIFactory.h"

#include <algorithm>

namespace Harvest::ItemIcons {

using namespace Platform;

namespace {

// The colours must stay above the two tables, which read them while they are being initialised.
const Color Leaf = Color::Hex(0x49b649);
const Color GoldColor = Color::Hex(0xffc83d);
const Color EggplantColor = Color::Hex(0x7b3fa0);
const Color TomatoColor = Color::Hex(0xe8533f);
const Color WheatColor = Color::Hex(0xe9b949);
const Color StalkColor = Color::Hex(0xb9872a);
const Color CornColor = Color::Hex(0xf6d32d);
// Light enough to read on the price boards' dark wood.
const Color LockColor = Color::Hex(0xa58cff);

// Indexed by item, drawn in order: a part behind another comes first.
const PerItem<std::vector<IconPart>> Parts{{
    {{"Coin", {0, 0}, {84, 84}, 0, GoldColor}},
    {{"Pill", {4, -6}, {46, 80}, -30, EggplantColor}, {"Pill", {-14, 30}, {36, 18}, -30, Leaf}},
    {{"Circle", {0, -4}, {78, 72}, 0, TomatoColor}, {"Star", {0, 30}, {40, 30}, 0, Leaf}},
    {{"Pill", {0, -12}, {8, 68}, 0, StalkColor},
     {"Pill", {-12, 18}, {18, 32}, 25, WheatColor},
     {"Pill", {12, 18}, {18, 32}, -25, WheatColor},
     {"Pill", {-12, -6}, {18, 32}, 25, WheatColor},
     {"Pill", {12, -6}, {18, 32}, -25, WheatColor},
     {"Pill", {0, 34}, {16, 28}, 0, WheatColor}},
    {{"Pill", {-18, -14}, {20, 60}, 25, Leaf},
     {"Pill", {18, -14}, {20, 60}, -25, Leaf},
     {"Pill", {0, 6}, {36, 76}, 0, CornColor}},
}};

const std::vector<IconPart> Lock{{"Lock", {0, 0}, {80, 80}, 0, LockColor}};

Transform& BuildParts(Transform& parent, const std::string& name, const std::vector<IconPart>& parts,
                      const RectPlacement& placement) {
    Transform& root = UIFactory::Element(parent, name, placement).transform();
    // A 44 x 60 placement gives 44 / 88 = 0.5, so the coin's 84 units become 42 and the icon fits
    // the shorter side.
    const float scale = std::min(placement.sizeDelta.x, placement.sizeDelta.y) / DesignSize;
    for (const IconPart& part : parts) {
        Image& shape = UIFactory::Image(root, name + " Part",
                                        UIFactory::At({0.5f, 0.5f}, part.offset * scale, part.size * scale),
                                        part.color, part.sprite);
        // Otherwise the decorative sprites could catch touches meant for the control they lie on.
        shape.raycastTarget = false;
        shape.transform().SetLocalEulerAngles({0, 0, part.angle});
    }
    return root;
}

} // namespace

const std::vector<IconPart>& PartsOf(Item item) {
    // Rows are matched by position alone, so they must follow the enum's order. A kind added
    // without a row would get an empty list, and its icon would be a root with nothing under it.
    return Parts[Index(item)];
}

Transform& Build(Transform& parent, const std::string& name, Item item, const RectPlacement& placement) {
    return BuildParts(parent, name, PartsOf(item), placement);
}

Transform& BuildLevelLock(Transform& parent, const std::string& name, const RectPlacement& placement) {
    return BuildParts(parent, name, Lock, placement);
}

} // namespace Harvest::ItemIcons
