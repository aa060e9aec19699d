#include "Scripts/Core/StateDump.h"

#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"

namespace Harvest {

nlohmann::json DumpState(const Platform::Engine& engine) {
    nlohmann::json state;
    state["frame"] = engine.FrameCount();
    state["time"] = engine.GameTimePrecise();
    state["levelCounter"] = SaveLoadManager::GetLevel();
    state["gameRunning"] = GameManager::IsGameRunning();
    state["paused"] = PauseTracker::IsPaused();
    return state;
}

} // namespace Harvest
