// ItemIcons: how each item and a level requirement are drawn wherever the game shows them (the
// heads-up display's counters, the land price boards), so the two can never tell a different story.
// An item's icon is a few tinted sprites laid out on a square; a level requirement is a lock. Depends
// on the item table and the UI factory.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Model/Item.h"

#include <string>
#include <vector>

namespace Harvest::ItemIcons {

/// One sprite of an icon, placed from the icon's centre on a square of DesignSize units a side.
struct IconPart {
    const char* sprite;
    Platform::Vector2 offset;
    Platform::Vector2 size;
    /// Degrees, counter-clockwise.
    float angle;
    Platform::Color color;
};

/// The side of the square the parts are laid out on; an icon of another size scales them.
inline constexpr float DesignSize = 88.f;

/// The parts of an item's icon.
const std::vector<IconPart>& PartsOf(Item item);

/// Builds an item's icon under `parent`, as large as `placement` makes it (the shorter side of its
/// size), and returns its root; none of its parts takes touches.
Platform::Transform& Build(Platform::Transform& parent, const std::string& name, Item item,
                           const Platform::RectPlacement& placement);
/// Builds the lock that stands for a level requirement, in the same way.
Platform::Transform& BuildLevelLock(Platform::Transform& parent, const std::string& name,
                                    const Platform::RectPlacement& placement);

} // namespace Harvest::ItemIcons
