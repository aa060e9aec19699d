// Layer check fixture: a file of the game folder itself reaching up into the mobs.
#include "Scripts/Game/Shop.h"
#include "Scripts/Game/Mob/Slime.h"
