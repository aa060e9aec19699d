// Layer check fixture: the player reaching up into a tool.
#include "Scripts/Game/Player/Runner.h"
#include "Scripts/Game/Tools/Sickle.h"
