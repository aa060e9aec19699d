// Layer check fixture: the ledger reaching up into a file of the game folder itself.
#include "Scripts/Game/Shop.h"
