// Layer check fixture: the model reaching up into the helpers.
#pragma once
#include "Scripts/Model/Item.h"
#include "Scripts/Helpers/Singleton.h"
