// LevelTemplates: turns a level layout into the level template that the level handler creates: the
// ground, the fences at its edge, the crop fields, and the sell and upgrade areas with their ground
// indicators.
#pragma once

#include "Platform/Core/Template.h"
#include "Scripts/Core/Content/LevelContent.h"

namespace Harvest {

/// The crops of the fields carry the crop values of `tuning`.
Platform::Template MakeLevelTemplate(const LevelLayout& layout, const Tuning& tuning);

} // namespace Harvest
