// StateDump: the game state as one JSON object, written at exit by --dump-state for tests and tools.
#pragma once

#include "Platform/Core/Engine.h"

#include <nlohmann/json.hpp>

namespace Harvest {

nlohmann::json DumpState(const Platform::Engine& engine);

} // namespace Harvest
