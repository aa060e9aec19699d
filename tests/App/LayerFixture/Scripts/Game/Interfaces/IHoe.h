// Layer check fixture: an interface reaching up into the player.
#pragma once
#include "Scripts/Game/Player/Runner.h"
