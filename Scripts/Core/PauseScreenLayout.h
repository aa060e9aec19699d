// PauseScreenLayout: builds the pause screen (its settings column and the question before starting
// afresh), the heads-up display's pause button, and the frame that shows the keyboard and gamepad focus
// on a canvas above every screen; wires them into the pause menu and the screen focus.
#pragma once

#include "Platform/Core/Engine.h"
#include "Platform/UI/CanvasGroup.h"
#include "Scripts/Core/Content/PauseScreenTuning.h"

namespace Harvest {

class PauseMenu;
class ScreenFocus;

/// The pause screen's panel under `canvas`, hidden until opened.
Platform::CanvasGroup& BuildPauseScreen(Platform::Transform& canvas, PauseMenu& menu,
                                        const PauseScreenTuning& tuning);
/// The small pause button at the top left of the in-game panel.
void BuildPauseButton(Platform::Transform& inGame, const PauseScreenTuning& tuning);
/// The focus frame on its own canvas above the screens and the joystick.
void BuildFocusFrame(Platform::Engine& engine, ScreenFocus& focus, const PauseScreenTuning& tuning);

} // namespace Harvest
