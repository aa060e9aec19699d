// Layer check fixture: the player reaching up into the plants and a tool.
#include "Scripts/Game/Player/Runner.h"
#include "Scripts/Game/Plants/Drop.h"
#include "Scripts/Game/Tools/Sickle.h"
