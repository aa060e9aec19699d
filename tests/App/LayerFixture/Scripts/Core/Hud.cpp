// Layer check fixture: a core service reaching up into the game and the scene floor.
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Scene/GameScene.h"
