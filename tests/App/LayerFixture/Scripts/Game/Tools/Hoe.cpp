// Layer check fixture: a tool including what sits below it, which the check lets pass.
#include "Scripts/Game/Player/Runner.h"
#include "Scripts/Game/Utility/Ledger.h"
#include "Scripts/Model/Item.h"
