#include "Scripts/Core/CooldownHandler.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/PauseTracker.h"

namespace Harvest {

void CooldownHandler::Awake() {
    _coolDowns.reserve(16);
}

void CooldownHandler::OnEnable() {
    // Subscribed whenever the component is switched on, so one switched off and on again hears its
    // events again.
    PauseTracker::Install();
    GameEvents::OnGameStarted.Subscribe(this, &CooldownHandler::StartGame);
    GameEvents::OnGameResume.Subscribe(this, &CooldownHandler::ResumeGame);
    GameEvents::OnGameEnded.Subscribe(this, &CooldownHandler::StopGame);
    GameEvents::OnGamePaused.Subscribe(this, &CooldownHandler::StopGame);
    GameEvents::OnGameStarted.Subscribe(this, &CooldownHandler::ContinueCooldown);
}

void CooldownHandler::OnDisable() {
    GameEvents::OnGameStarted.Unsubscribe(this, &CooldownHandler::StartGame);
    GameEvents::OnGameResume.Unsubscribe(this, &CooldownHandler::ResumeGame);
    GameEvents::OnGameEnded.Unsubscribe(this, &CooldownHandler::StopGame);
    GameEvents::OnGamePaused.Unsubscribe(this, &CooldownHandler::StopGame);
    GameEvents::OnGameStarted.Unsubscribe(this, &CooldownHandler::ContinueCooldown);
}

void CooldownHandler::ResumeGame() {
    if (!PauseTracker::HoldsPlay()) StartGame();
}

void CooldownHandler::PutSkillOnCooldown(IHasCooldown& skill) {
    _coolDowns.emplace_back(skill);
}

void CooldownHandler::Update() {
    // Both switches are read once: an action that stops this scheduler takes effect next frame.
    if (!_isGameActive || !_isCooldownActive) return;
    float dt = Platform::Time::DeltaTime();
    // Newest first; entries appended by a redo lie above the index and wait for the next frame.
    for (std::size_t index = _coolDowns.size(); index-- > 0;) {
        if (!_coolDowns[index].DecrementCooldown(dt)) continue;
        // Move the actions out first: running them may append entries and move the list.
        Platform::Action execute = std::move(_coolDowns[index].ActionToExecute);
        Platform::Action redo = std::move(_coolDowns[index].ActionToRedo);
        if (execute) execute();
        if (redo) redo();
        _coolDowns.erase(_coolDowns.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

} // namespace Harvest
