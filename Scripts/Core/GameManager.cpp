#include "Scripts/Core/GameManager.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"

namespace Harvest {

void GameManager::Awake() {
    Singleton::Awake();
    _isLevelOver = false;
}

void GameManager::OnStartGame() {
    if (_isGameRunning) return;
    _isGameRunning = true;
    GameEvents::OnGameStarted.Raise();
}

void GameManager::OnLevelCompleted() {
    _isLevelOver = true;
    GameEvents::OnWon.Raise();
    GameEvents::OnGameEnded.Raise();
}

void GameManager::OnLevelFailed() {
    _isLevelOver = true;
    GameEvents::OnLose.Raise();
    GameEvents::OnGameEnded.Raise();
}

void GameManager::ReloadScene(bool isSuccess) {
    Platform::Engine& engine = Platform::Engine::Current();
    if (isSuccess) SaveLoadManager::IncreaseLevel();
    // The new scene loads its values from the store: what this one holds is saved first, or the play
    // since the last save would be lost.
    SaveLoadManager::SaveProgress();
    // The reloaded scene starts at its main menu again, so its start control must be able to start play.
    _isGameRunning = false;
    _isLevelOver = false;
    engine.LoadScene(SceneName);
}

void GameManager::StartAfresh() {
    // Cleared at the build, after the old scene is gone: nothing it does on its way out can write its
    // progress back.
    _clearProgress = true;
    _isGameRunning = false;
    Platform::Engine::Current().LoadScene(SceneName);
}

void GameManager::ClearProgressIfAsked() {
    if (!_clearProgress) return;
    _clearProgress = false;
    SaveLoadManager::ClearProgress();
}

} // namespace Harvest
