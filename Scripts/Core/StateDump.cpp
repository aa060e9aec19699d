#include "Scripts/Core/StateDump.h"

#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"

namespace Harvest {

namespace {

nlohmann::json DumpPlayer(const PlayerController& player) {
    nlohmann::json out;
    if (const LevelingSystem* leveling = player.Leveling()) {
        out["level"] = leveling->CurrentLevel();
        out["exp"] = leveling->CurrentExp();
        out["expToNextLevel"] = leveling->ExpToNextLevel();
    }
    if (const PlayerStats* stats = player.GetComponent<PlayerStats>()) {
        out["health"] = stats->currentHealth;
        out["maxHealth"] = stats->maxHealth;
        out["movementSpeed"] = stats->movementSpeed;
    }
    Platform::Vector3 p = player.transform().Position();
    out["position"] = {p.x, p.y, p.z};
    return out;
}

} // namespace

nlohmann::json DumpState(const Platform::Engine& engine) {
    nlohmann::json state;
    state["frame"] = engine.FrameCount();
    state["time"] = engine.GameTimePrecise();
    state["levelCounter"] = SaveLoadManager::GetLevel();
    state["gameRunning"] = GameManager::IsGameRunning();
    state["paused"] = PauseTracker::IsPaused();
    if (const PlayerController* player = PlayerController::I.Get()) state["player"] = DumpPlayer(*player);
    if (const UIManager* ui = UIManager::I.Get()) state["panel"] = ui->ActivePanelName();
    return state;
}

} // namespace Harvest
