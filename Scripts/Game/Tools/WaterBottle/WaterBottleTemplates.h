// WaterBottleTemplates: the pooled thrown bottle (a small glass bottle of water with a cork) and the
// pooled water circle (a translucent blue disc with a running ripple and the "WaterCircle" trigger that
// enemies answer), each with its component and pool object, and the values of the tuning.
#pragma once

#include "Platform/Core/Template.h"
#include "Scripts/Core/Content/WaterBottleTuning.h"

namespace Harvest {

/// A bottle whose root carries a WaterBottle and its WaterBottlePoolObject.
Platform::Template MakeWaterBottleTemplate(const WaterBottleTuning& tuning);
/// A water circle whose root carries a WaterCircle, its WaterCirclePoolObject and a trigger sphere of
/// radius 1 (scaled with the circle, so the effect radius sets where enemies are hit).
Platform::Template MakeWaterCircleTemplate(const WaterBottleTuning& tuning);

} // namespace Harvest
