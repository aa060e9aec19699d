// ScreenEffectsLayout: builds the screen's own answers to the loop's big moments: coins flying from a
// sale to the gold counter and a death's losses over the counters with its notice, on a layer over the
// in-game panel (they go with it when another screen comes up), and the picked level-up card flying to
// the farmer on a layer over every panel. The layers take no touches.
#pragma once

#include "Platform/Core/Transform.h"
#include "Scripts/Core/Content/FeedbackTuning.h"

namespace Harvest {

class HeadsUpDisplay;

/// Builds the layers as the last children of `inGame` (the in-game panel) and of `screenCanvas`, so
/// they draw over what is there, landing the coins and the losses on `hud`'s counters.
void BuildScreenEffects(Platform::Transform& screenCanvas, Platform::Transform& inGame,
                        const HeadsUpDisplay& hud, const FeedbackTuning& looks);

} // namespace Harvest
