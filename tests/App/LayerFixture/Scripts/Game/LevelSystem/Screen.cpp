// Layer check fixture: the level-up screen reaching up into the mobs.
#include "Scripts/Game/Mob/Slime.h"
