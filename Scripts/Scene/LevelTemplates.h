// LevelTemplates: turns a level layout into the level template that the level handler creates: the
// ground, the fences at its edge, the crop fields, and the sell and upgrade areas with their ground
// indicators.
#pragma once

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Template.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/Content/LevelContent.h"

namespace Harvest {

/// The crops of the fields carry the crop values of `tuning`.
Platform::Template MakeLevelTemplate(const LevelLayout& layout, const Tuning& tuning);

/// The two indicators of a stay area, driven by whoever times the stay.
struct AreaIndicators {
    Platform::Image* border;
    Platform::Image* background;
};

/// A trigger volume tagged `tag` (none when empty) with a ring lying on the ground: the ring fills and
/// the background brightens while the player stays.
AreaIndicators BuildArea(Platform::GameObject& root, const char* name, const char* tag,
                         const AreaLayout& area);
/// One crop patch per place of every field, under one "Fields" object below `root`.
void BuildFields(Platform::GameObject& root, const std::vector<CropField>& fields, const Tuning& tuning);
/// A fence from `from` to `to` in `parent`'s space: posts every couple of units, two rails and an
/// invisible wall that blocks the way.
void BuildFence(Platform::GameObject& parent, Platform::Vector3 from, Platform::Vector3 to,
                Platform::Color color);

} // namespace Harvest
