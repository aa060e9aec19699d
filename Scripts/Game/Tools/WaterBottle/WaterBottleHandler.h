// WaterBottleHandler: the water bottle, the player's ranged skill. It starts locked at level 0; from level
// 1 on it throws a bottle by itself every cooldown period: at a random enemy in throw range, else (once
// the area upgrade is bought) at a random plant in range, else at a random point at throw range. Its
// stats grow with level tiers (one free step per level) and special upgrades bought for gold. Its level
// and special-upgrade flags live in the progress, which the save writes.
// Depends on the cooldown scheduler, the bottle pool, the player controller and the progress store.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Scripts/Core/Content/WaterBottleTuning.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/IHasCooldown.h"
#include "Scripts/Game/Tools/UpgradableTool.h"
#include "Scripts/Helpers/Singleton.h"

#include <string>
#include <vector>

namespace Harvest {

class WaterBottleHandler : public Platform::Component,
                           public LazyInstance<WaterBottleHandler>,
                           public UpgradableTool<Tool::WaterBottle, 0, WaterBottleTuning>,
                           public IHasCooldown {
public:
    // The editor fields are the tool's `tuning` (UpgradableTool); its special upgrades are bought in order.

    /// The scheduler that drives the throws; when none is set, the scene's scheduler is found on first use.
    Platform::Ref<CooldownHandler> cooldownHandler;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // --- IUpgradable ---
    /// Applies the tier at the current level and moves up one level; does nothing at the highest level.
    void UpgradeItem() override;

    // --- IHasCooldown ---
    const std::string& ID() const override { return tuning.skillID; }
    const Platform::Action& ActionToExecute() const override { return _actionToExecute; }
    Platform::Action& ActionToRedo() override { return _actionToRedo; }
    float CooldownDuration() const override { return _cooldownDuration; }

    /// Continues the scheduler (and every skill on it), unless play is still held or the level over.
    void StartCooldown();
    /// Holds the scheduler (and every skill on it).
    void StopCooldown();
    /// The first special upgrade not yet obtained, in list order; nullptr when all are obtained.
    const SpecialWaterBottleUpgrade* GetNextSpecialUpgrade() const;
    /// Buys the next special upgrade: its damage applies at once and its price leaves as OnGoldLost.
    /// The flag is stored at the next save. Does nothing when all are obtained.
    void UnlockSpecialUpgrade();
    /// True while the special upgrade at position aoeHitUpgradeIndex is obtained: throws then consider
    /// plants and a landing cuts the plants under the circle. False for a position outside the list.
    bool IsSpecialAttackReady() const;

    /// Damage an enemy takes from a water circle.
    float AttackDamage() const { return _attackDamage; }
    float SlowEffect() const { return _slowEffect; }
    /// Radius of the target search around the player and distance of a throw that found no target.
    float ThrowRange() const { return _throwRange; }
    /// Uniform scale a water circle grows to.
    float EffectRadius() const { return _effectRadius; }
    float ThrowSpeed() const { return _throwSpeed; }
    /// Seconds a water circle stays before it shrinks away.
    float EffectDuration() const { return _effectDuration; }

private:
    void Attack();
    /// Where the next bottle goes: an enemy in range, else a plant in range while the area attack is
    /// ready, else a random point at exactly ThrowRange from the player.
    Platform::Vector3 GetPositionToThrow() const;
    void PutSkillOnCooldown();
    /// OnGamePaused: holds the rhythm; the first of overlapping pauses notes whether it was running.
    void PauseCooldown();
    /// OnGameResume: once the last pause ends, runs the rhythm again only if it ran when they began.
    void ResumeCooldown();
    /// StopAttack and ResumeAttack (a land connection's stay); during a pause they change only what
    /// its end gives back.
    void HoldAttack();
    void ReleaseAttack();
    void InitializeStats();
    void UpdateStats(int tierIndex);
    void LoadSpecialUpgradeInfo();
    /// The wired scheduler, else the scene's one (remembered); nullptr when the scene has none.
    CooldownHandler* Scheduler();

    float _attackDamage = 0;
    float _slowEffect = 0;
    float _throwRange = 0;
    float _effectRadius = 1;
    float _throwSpeed = 0;
    float _effectDuration = 0;
    float _cooldownDuration = 1;
    /// A pause holds the rhythm, and whether it runs again when play comes back.
    bool _heldByPause = false;
    bool _countOnResume = false;
    Platform::Action _actionToExecute;
    Platform::Action _actionToRedo;
};

} // namespace Harvest
