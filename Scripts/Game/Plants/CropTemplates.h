// CropTemplates: the crop patch of each produce kind: a patch of dirt with the kind's plant block on it,
// a low-poly plant a player tells apart at a glance (golden wheat stalks, a tomato bush with red fruit,
// a leafy eggplant with hanging purple fruit, a tall corn stalk with yellow cobs). The dirt starts wet.
#pragma once

#include "Platform/Core/Template.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

/// A crop patch of `kind` whose block carries `tuning`. The copy's root stands on the ground at its
/// origin; the block is its child, with the dirt beside it so the dirt stays in sight while the plant
/// is cut.
Platform::Template MakeCropTemplate(Item kind, const CropTuning& tuning);

} // namespace Harvest
