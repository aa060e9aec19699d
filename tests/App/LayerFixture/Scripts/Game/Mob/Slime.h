// Layer check fixture: a mob including a file of the game folder itself, below it, which the check lets pass.
#pragma once
#include "Scripts/Game/Shop.h"
#include "Scripts/Game/Player/Runner.h"
