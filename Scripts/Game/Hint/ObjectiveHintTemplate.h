// ObjectiveHintTemplate: builds the objective hint: its own object in the scene (the arrow turns on
// its own, not with the farmer) with a low-poly arrow lying flat: a yellow head and shaft over a
// darker rim, so that it reads on grass, soil and crops alike.
#pragma once

#include "Platform/Core/Engine.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

class ObjectiveHint;

/// Makes the hint's object with its arrow, tuned by `tuning.hint`, paying `tuning`'s sell prices.
ObjectiveHint& BuildObjectiveHint(Platform::Engine& engine, const Tuning& tuning);

} // namespace Harvest
