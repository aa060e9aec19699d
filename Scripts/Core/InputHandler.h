// InputHandler: turns the finger on the screen into the player's joystick. This first version only
// takes part in the start-up chain: it hands over to the user interface.
#pragma once

#include "Scripts/Core/Singleton.h"

namespace Harvest {

class InputHandler : public Singleton<InputHandler> {
public:
    /// Chooses the touch handling, then initialises the user interface.
    void Initialize();
};

} // namespace Harvest
