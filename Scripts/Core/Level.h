// Level: marks the root of a level template; the level's land, plants and enemies hang below it.
#pragma once

#include "Platform/Core/Component.h"

namespace Harvest {

class Level : public Platform::Component {};

} // namespace Harvest
