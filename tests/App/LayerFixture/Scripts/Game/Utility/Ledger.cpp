// Layer check fixture: the ledger reaching up into a file of the game folder itself and a tool.
#include "Scripts/Game/Shop.h"
#include "Scripts/Game/Tools/Hoe.h"
