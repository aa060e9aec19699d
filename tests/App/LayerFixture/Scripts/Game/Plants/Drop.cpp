// Layer check fixture: a drop reaching up into the scene floor and the ledger.
#include "Scripts/Scene/GameScene.h"
#include "Scripts/Game/Utility/Ledger.h"
