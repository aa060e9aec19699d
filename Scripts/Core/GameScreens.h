// GameScreens: builds the screen-space user interface: the six panels (main menu with its tap-to-start
// hint and start control, in-game with the heads-up display, success and fail with their faces and
// reload controls, the level-up tool upgrade screen, the gold upgrade panel with its close control and
// the pause screen), the haptics and pause controls, the keyboard and gamepad focus frame, and the
// floating joystick with its four quadrant highlights and the hand that teaches the drag; and wires them
// into the user interface and input components. The tool upgrade screen's contents come from the game
// side.
#pragma once

#include "Platform/Core/Engine.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/ScreenProviders.h"

namespace Harvest {

class UIManager;
class InputHandler;

/// Builds the screens and wires them into `ui` and `input`; `game` supplies what they need of the game.
void BuildGameScreens(Platform::Engine& engine, UIManager& ui, InputHandler& input, const UITuning& tuning,
                      const ScreenProviders& game);

} // namespace Harvest
