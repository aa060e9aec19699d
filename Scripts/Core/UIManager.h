// UIManager: the single user-interface component. This first version brings up nothing on screen yet;
// it logs the start-up step so the start-up chain can be followed. The screens come with the player.
#pragma once

#include "Scripts/Core/Singleton.h"

namespace Harvest {

class UIManager : public Singleton<UIManager> {
public:
    /// Shows the tap-to-start image and fades in the main menu.
    void Initialize();
    /// Refreshes the haptics status icons from the stored switch.
    void UpdateHapticStatus();
};

} // namespace Harvest
