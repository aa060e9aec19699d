// GameSystems: installs the engine systems the game runs on that are the same for every backend, in
// the order the frame needs them: UI hit-testing right after input, physics in the fixed step (where
// drops never sense one another), tweens and then animators after the routines. Input, audio, haptics
// and the store are the backend's choice and are installed before this.
#pragma once

#include "Platform/Core/Engine.h"

namespace Harvest {

void InstallGameSystems(Platform::Engine& engine);

} // namespace Harvest
