// Layer check fixture: a file of the game folder itself reaching up into the hint and the mobs.
#include "Scripts/Game/Shop.h"
#include "Scripts/Game/Hint/Arrow.h"
#include "Scripts/Game/Mob/Slime.h"
