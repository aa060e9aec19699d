// ScreenEffectsLayout: builds the screen's own answers to the loop's big moments on a layer above every
// panel: coins flying from a sale to the gold counter, a death's losses over the counters with its
// notice, and the picked level-up card flying to the farmer. The layer takes no touches.
#pragma once

#include "Platform/Core/Transform.h"
#include "Scripts/Core/Content/FeedbackTuning.h"

namespace Harvest {

class HeadsUpDisplay;

/// Builds the layer as the last child of `screenCanvas`, so it draws over the panels, landing the coins
/// and the losses on `hud`'s counters.
void BuildScreenEffects(Platform::Transform& screenCanvas, const HeadsUpDisplay& hud,
                        const FeedbackTuning& looks);

} // namespace Harvest
