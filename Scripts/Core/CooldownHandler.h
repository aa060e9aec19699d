// CooldownHandler: the scheduler behind every automatic rhythm (sickle swings, bottle throws, health
// regeneration). It counts only while the game switch (game running, not paused) and the owner's
// switch (turned by the skills that own it) are both on.
#pragma once

#include "Platform/Core/Component.h"
#include "Scripts/Core/CooldownData.h"

#include <vector>

namespace Harvest {

class CooldownHandler : public Platform::Component {
public:
    /// Appends an entry with the skill's duration and actions.
    void PutSkillOnCooldown(IHasCooldown& skill);
    /// The owner's switch on.
    void ContinueCooldown() { _isCooldownActive = true; }
    /// The owner's switch off: every entry holds.
    void StopCooldown() { _isCooldownActive = false; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    const std::vector<CooldownData>& Entries() const { return _coolDowns; }
    bool IsCooldownActive() const { return _isCooldownActive; }
    bool IsGameActive() const { return _isGameActive; }

private:
    void StartGame() { _isGameActive = true; }
    void StopGame() { _isGameActive = false; }
    /// Runs again once no hold on play is left, unless the level is over.
    void ResumeGame();

    std::vector<CooldownData> _coolDowns;
    bool _isCooldownActive = false;
    bool _isGameActive = false;
};

} // namespace Harvest
