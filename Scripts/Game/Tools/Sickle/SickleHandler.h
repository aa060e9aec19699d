// SickleHandler: the sickle, the tool the player harvests and fights with. It is never aimed: it swings
// by itself on the rhythm of a cooldown scheduler, whether or not anything is in reach. Its damage,
// heaviness and swing speed grow with level tiers (one free step per level) and with special upgrades
// bought for gold. Its level and special-upgrade flags live in the progress, which the save writes.
#pragma once

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Component.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/IHasCooldown.h"
#include "Scripts/Game/Interfaces/ISwingTool.h"
#include "Scripts/Game/Tools/UpgradableTool.h"
#include "Scripts/Helpers/Singleton.h"

#include <string>
#include <vector>

namespace Harvest {

class SickleHandler : public Platform::Component,
                      public LazyInstance<SickleHandler>,
                      public UpgradableTool<Tool::Sickle, 1, SickleTuning>,
                      public IHasCooldown,
                      public ISwingTool {
public:
    /// Longest stretch, in seconds after a swing has finished, before the rhythm is continued again
    /// whatever held it.
    static constexpr float MaxTimeAttackInterval = 6.0f;
    /// The player animator's float parameter that scales the swing's speed.
    static constexpr int MultiplierKey = Platform::Animator::StringToHash("SpeedMultiplier");

    // The editor fields are the tool's `tuning` (UpgradableTool); its special upgrades are bought in order.

    /// The scheduler that drives the swings; when none is set, the scene's scheduler is found on first use.
    Platform::Ref<CooldownHandler> cooldownHandler;

    /// True while no swing is playing; set back to true by the player controller when a swing ends.
    bool _isAttackFinished = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // --- IUpgradable ---
    /// Applies the tier at the current level and moves up one level; does nothing at the highest level.
    void UpgradeItem() override;

    // --- IHasCooldown ---
    const std::string& ID() const override { return tuning.skillID; }
    const Platform::Action& ActionToExecute() const override { return _actionToExecute; }
    Platform::Action& ActionToRedo() override { return _actionToRedo; }
    float CooldownDuration() const override { return _cooldownDuration; }

    /// Continues the scheduler (and every skill on it).
    void StartCooldown() override;
    /// Holds the scheduler (and every skill on it).
    void StopCooldown() override;
    void FinishAttack() override { _isAttackFinished = true; }
    /// The first special upgrade not yet obtained, in list order; nullptr when all are obtained.
    const SpecialSickleUpgrade* GetNextSpecialUpgrade() const;
    /// Buys the next special upgrade: its damage applies at once and its price leaves as OnGoldLost.
    /// The flag is stored at the next save. Does nothing when all are obtained.
    void UnlockSpecialUpgrade();

    /// Damage of one hit.
    float Damage() const { return _damage; }
    /// Heaviness of one hit: the knock-back it gives an enemy.
    float Heaviness() const { return _heaviness; }
    /// Swing-speed multiplier, mirrored into the player's animator.
    float SpeedMultiplier() const { return _speedMultiplier; }

private:
    void Attack();
    void PutSkillOnCooldown();
    void InitializeStats();
    void UpgradeStat(int level);
    void LoadSpecialUpgradeInfo();
    /// Mirrors the swing speed into the player's animator.
    void WriteSpeedMultiplier() const;
    /// The wired scheduler, else the scene's one (remembered); nullptr when the scene has none.
    CooldownHandler* Scheduler();

    float _damage = 0;
    float _heaviness = 0;
    float _speedMultiplier = 1;
    float _cooldownDuration = 1;
    Platform::Action _actionToExecute;
    Platform::Action _actionToRedo;
    float _timePassedSinceLastAttack = 0;
};

} // namespace Harvest
