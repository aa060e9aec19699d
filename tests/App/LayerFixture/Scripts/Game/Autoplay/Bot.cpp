// Layer check fixture: the autoplay bot sees everything below it, which the check lets pass.
#include "Scripts/Game/Mob/Slime.h"
#include "Scripts/Game/Shop.h"
#include "Scripts/Game/Interfaces/IHoe.h"
