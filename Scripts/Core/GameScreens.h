// GameScreens: builds the screen-space user interface: the six panels (main menu with its tap-to-start
// hint and start control, in-game with the heads-up display, success and fail with their faces and
// reload controls, and the shells of the two upgrade panels with the gold panel's close control), the
// haptics control, and the floating joystick with its four quadrant highlights; and wires them into the
// user interface and input components.
#pragma once

#include "Platform/Core/Engine.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

class UIManager;
class InputHandler;

void BuildGameScreens(Platform::Engine& engine, UIManager& ui, InputHandler& input, const UITuning& tuning);

} // namespace Harvest
