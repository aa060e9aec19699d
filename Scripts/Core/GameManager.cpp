#include "Scripts/Core/GameManager.h"

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"

namespace Harvest {

void GameManager::OnStartGame() {
    if (_isGameRunning) return;
    _isGameRunning = true;
    GameEvents::OnGameStarted.Raise();
}

void GameManager::OnLevelCompleted() {
    GameEvents::OnWon.Raise();
    GameEvents::OnGameEnded.Raise();
}

void GameManager::OnLevelFailed() {
    GameEvents::OnLose.Raise();
    GameEvents::OnGameEnded.Raise();
}

void GameManager::ReloadScene(bool isSuccess) {
    Platform::Engine& engine = Platform::Engine::Current();
    // The counts, levels and tools are saved when the application pauses or quits, and the new scene
    // loads them: without these saving steps a reload would undo everything since the last pause.
    engine.ApplicationPause(true);
    engine.ApplicationPause(false);
    if (isSuccess) SaveLoadManager::IncreaseLevel();
    // The reloaded scene starts at its main menu again, so its start control must be able to start play.
    _isGameRunning = false;
    engine.LoadScene(SceneName);
}

} // namespace Harvest
