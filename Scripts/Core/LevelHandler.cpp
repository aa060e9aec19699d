#include "Scripts/Core/LevelHandler.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/ILand.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/Level.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"

#include <vector>

namespace Harvest {

namespace {
// While a menu or a respawn holds the game, the completion looks again this often.
constexpr float PausedRetrySeconds = 0.5f;
} // namespace

void LevelHandler::Awake() {
    Singleton::Awake();
    // Room for the lands of a level, so looking at them during play allocates nothing.
    _lands.reserve(MaxLandsPerLevel);
}

void LevelHandler::OnEnable() {
    GameEvents::OnGameStarted.Subscribe(this, &LevelHandler::OnGameStarted);
}

void LevelHandler::OnDisable() {
    GameEvents::OnGameStarted.Unsubscribe(this, &LevelHandler::OnGameStarted);
}

void LevelHandler::Start() {
    CreateLevel();
    if (auto* input = InputHandler::I.Get()) input->Initialize();
}

void LevelHandler::CreateLevel() {
    if (!testLevel && allLevels.empty()) return;
    std::size_t index = allLevels.empty() ? 0 : IndexFor(SaveLoadManager::GetLevel(), allLevels.size());
    const Platform::Template& level = testLevel ? *testLevel : allLevels[index];
    _level = &gameObject().engine().Instantiate(level, pool.Get());
}

std::size_t LevelHandler::IndexFor(int counter, std::size_t count) {
    return LevelIndexFor(counter, count);
}

bool LevelHandler::IsLevelFinished() const {
    Platform::GameObject* level = _level.Get();
    if (!level) return false;
    _lands.clear();
    level->GetComponentsInChildren(_lands, true);
    // A level without lands has nothing to finish: it plays on.
    if (_lands.empty()) return false;
    for (const ILand* land : _lands)
        if (!land->IsOpen()) return false;
    return true;
}

void LevelHandler::OnLandOpened() {
    if (IsLevelFinished()) CompleteSoon(completionDelay);
}

// A level finished in an earlier run (a quit at the success panel) completes as soon as play starts,
// so the player is never left on a level with nothing to do.
void LevelHandler::OnGameStarted() {
    if (IsLevelFinished()) CompleteSoon(completionDelay);
}

void LevelHandler::CompleteSoon(float delay) {
    if (_completing) return;
    _completing = true;
    StartRoutine(delay, [this] { Complete(); });
}

void LevelHandler::Complete() {
    // A level-up screen, the gold panel or a respawn would switch panels under the success panel.
    if (PauseTracker::IsPaused()) {
        StartRoutine(PausedRetrySeconds, [this] { Complete(); });
        return;
    }
    GameManager::OnLevelCompleted();
}

} // namespace Harvest
