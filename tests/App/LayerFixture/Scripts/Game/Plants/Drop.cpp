// Layer check fixture: a game component reaching up into the scene floor.
#include "Scripts/Scene/GameScene.h"
