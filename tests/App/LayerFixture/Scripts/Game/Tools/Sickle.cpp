// Layer check fixture: a tool reaching up into a file of the game folder itself.
#include "Scripts/Game/Shop.h"
