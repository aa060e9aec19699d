// Layer check fixture: the hint reaching up into the level-up screen.
#include "Scripts/Game/LevelSystem/Screen.h"
