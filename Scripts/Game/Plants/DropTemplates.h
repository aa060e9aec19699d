// DropTemplates: the pooled drop of each produce kind: a small bright piece of produce (a wheat sheaf,
// a tomato, an eggplant, a corn cob) with the kind's drop and pool object, a rigid body that gravity
// leaves alone, and a trigger tagged "PlantDrop" that meets the player and the sell shop.
#pragma once

#include "Platform/Core/Template.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

/// A drop of `kind` whose drop component carries `tuning`; its root carries the kind's pool object.
Platform::Template MakeDropTemplate(Item kind, const DropTuning& tuning);

} // namespace Harvest
