// DragTutorialLayout: builds the hand that teaches the drag, on a screen canvas of its own drawn over
// the panels and under the joystick: a pointing hand made of rounded shapes with a dark outline, its
// fingertip at the stroke's start, and a ring that marks where to touch; and the component that moves it.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/Content/DragTutorialTuning.h"

namespace Harvest {

class DragTutorialHandler;

/// Builds the hand and its handler; `joystick` is the joystick's rim, which the hand strokes from under.
DragTutorialHandler& BuildDragTutorial(Platform::Engine& engine, Platform::Image& joystick,
                                       const DragTutorialTuning& tuning);

} // namespace Harvest
