// Layer check fixture: a helper reaching up into the core services.
#pragma once
#include "Scripts/Helpers/Singleton.h"
#include "Scripts/Core/GameEvents.h"
