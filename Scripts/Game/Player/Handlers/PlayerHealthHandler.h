// PlayerHealthHandler: regenerates the player's health on the rhythm of a cooldown scheduler: each
// time its cooldown runs out it adds `regenValue` health, up to the maximum, and goes on cooldown again.
// The scheduler holds it while the game is paused or not yet started.
#pragma once

#include "Platform/Core/Component.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/IHasCooldown.h"

#include <string>

namespace Harvest {

class PlayerHealthHandler : public Platform::Component, public IHasCooldown {
public:
    /// The editor values: `skillID`, `skillCooldown` (seconds between two steps) and `regenValue`
    /// (health added per step).
    PlayerRegenerationTuning tuning;
    /// The scheduler it runs on; when none is set, the scene's scheduler is found at scene start.
    Platform::Ref<CooldownHandler> cooldownHandler;

    void Awake() override;
    void Start() override;

    // --- IHasCooldown ---
    const std::string& ID() const override { return tuning.skillID; }
    const Platform::Action& ActionToExecute() const override { return _actionToExecute; }
    Platform::Action& ActionToRedo() override { return _actionToRedo; }
    float CooldownDuration() const override { return tuning.skillCooldown; }

private:
    void GainHealth();
    void PutSkillOnCooldown();

    Platform::Action _actionToExecute;
    Platform::Action _actionToRedo;
};

} // namespace Harvest
