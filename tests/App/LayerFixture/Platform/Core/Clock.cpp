// Layer check fixture: the core reaching into another module.
#include "Platform/Core/Clock.h"
#include "Platform/Physics/Physics.h"
