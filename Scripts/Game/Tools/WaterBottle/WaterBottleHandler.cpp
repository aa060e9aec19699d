#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Random.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Tools/ToolUpgrades.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottle.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottlePoolObject.h"
#include "Scripts/Helpers/Extensions/TransformExtentions.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"

#include <algorithm>

namespace Harvest {

using Platform::Vector3;

void WaterBottleHandler::Awake() {
    // Set before anything can put the bottle on cooldown, so no entry is ever made without them.
    _actionToExecute = [this] { Attack(); };
    _actionToRedo = [this] { PutSkillOnCooldown(); };
    // A stored level outside 0..maxLevel (an older or edited store) reads as the nearest valid level.
    tuning.maxLevel = std::max(tuning.maxLevel, 1);
    SetCurrentLevel(SaveLoadManager::GetWaterBottleLevel());
}

void WaterBottleHandler::Start() {
    // Room for the longest description, so a level step later copies its text without allocating.
    std::size_t longest = 0;
    for (const WaterBottleLevel& tier : tuning.levelTiers)
        longest = std::max(longest, tier.description.size());
    _itemDescription.reserve(longest);
    _itemDescription.clear();
    if (!IsMaxLevel())
        _itemDescription.assign(ToolUpgrades::TierDescription(tuning.levelTiers, CurrentLevel()));
    InitializeStats();
}

void WaterBottleHandler::OnEnable() {
    // Subscribed whenever the component is switched on, so one switched off and on again hears its
    // events again.
    PauseTracker::Install();
    GameEvents::OnGameStarted.Subscribe(this, &WaterBottleHandler::PutSkillOnCooldown);
    GameEvents::OnGameResume.Subscribe(this, &WaterBottleHandler::ResumeCooldown);
    GameEvents::ResumeAttack.Subscribe(this, &WaterBottleHandler::ReleaseAttack);
    GameEvents::OnGamePaused.Subscribe(this, &WaterBottleHandler::PauseCooldown);
    GameEvents::OnGameEnded.Subscribe(this, &WaterBottleHandler::StopCooldown);
    GameEvents::StopAttack.Subscribe(this, &WaterBottleHandler::HoldAttack);
}

void WaterBottleHandler::OnDisable() {
    GameEvents::OnGameStarted.Unsubscribe(this, &WaterBottleHandler::PutSkillOnCooldown);
    GameEvents::OnGameResume.Unsubscribe(this, &WaterBottleHandler::ResumeCooldown);
    GameEvents::ResumeAttack.Unsubscribe(this, &WaterBottleHandler::ReleaseAttack);
    GameEvents::OnGamePaused.Unsubscribe(this, &WaterBottleHandler::PauseCooldown);
    GameEvents::OnGameEnded.Unsubscribe(this, &WaterBottleHandler::StopCooldown);
    GameEvents::StopAttack.Unsubscribe(this, &WaterBottleHandler::HoldAttack);
}

void WaterBottleHandler::UpgradeItem() {
    if (IsMaxLevel()) return;
    UpdateStats(CurrentLevel());
    StoreLevel(CurrentLevel() + 1);
    // At the highest level the last description stays.
    if (CurrentLevel() != tuning.maxLevel)
        _itemDescription.assign(ToolUpgrades::TierDescription(tuning.levelTiers, CurrentLevel()));
}

void WaterBottleHandler::StartCooldown() {
    // Not while something still holds play: a resume that frees only one of two holds, a land
    // connection left on the way back from a death or after the level is won.
    if (PauseTracker::HoldsPlay()) return;
    if (auto* scheduler = Scheduler()) scheduler->ContinueCooldown();
}

void WaterBottleHandler::StopCooldown() {
    if (auto* scheduler = Scheduler()) scheduler->StopCooldown();
}

// A pause holds the rhythm and its end gives back what ran before it: a resume restarts nothing that
// a ring's stay or a swing was holding when the pause began, and nothing that one began during it.
void WaterBottleHandler::PauseCooldown() {
    if (!_heldByPause) {
        _heldByPause = true;
        const CooldownHandler* scheduler = Scheduler();
        _countOnResume = scheduler && scheduler->IsCooldownActive();
    }
    StopCooldown();
}

void WaterBottleHandler::ResumeCooldown() {
    // A resume that frees only one of two holds, one after the level is won, or one with no pause
    // before it (a stray second close) changes nothing.
    if (!_heldByPause || PauseTracker::HoldsPlay()) return;
    _heldByPause = false;
    if (_countOnResume) StartCooldown();
}

void WaterBottleHandler::HoldAttack() {
    if (_heldByPause) _countOnResume = false;
    StopCooldown();
}

void WaterBottleHandler::ReleaseAttack() {
    // During a pause (a stay paid behind a screen, a ring left on the way back from a death) the rhythm
    // waits for the pause to end.
    if (_heldByPause) {
        _countOnResume = true;
        return;
    }
    StartCooldown();
}

const SpecialWaterBottleUpgrade* WaterBottleHandler::GetNextSpecialUpgrade() const {
    std::size_t next = ToolUpgrades::NextNotObtained(tuning.specialUpgrades);
    return next < tuning.specialUpgrades.size() ? &tuning.specialUpgrades[next] : nullptr;
}

void WaterBottleHandler::UnlockSpecialUpgrade() {
    std::size_t next = ToolUpgrades::NextNotObtained(tuning.specialUpgrades);
    if (next >= tuning.specialUpgrades.size()) return;
    SpecialWaterBottleUpgrade& upgrade = tuning.specialUpgrades[next];
    _attackDamage += upgrade.attackDamage;
    upgrade.isObtained = true;
    ToolUpgrades::FinishPurchase(Tool::WaterBottle, upgrade.id, upgrade.unlockPrice);
}

bool WaterBottleHandler::IsSpecialAttackReady() const {
    // Positions count from 1; anything outside the list opens no area attack.
    if (tuning.aoeHitUpgradeIndex < 1 ||
        tuning.aoeHitUpgradeIndex > static_cast<int>(tuning.specialUpgrades.size()))
        return false;
    return tuning.specialUpgrades[static_cast<std::size_t>(tuning.aoeHitUpgradeIndex - 1)].isObtained;
}

void WaterBottleHandler::Attack() {
    // Locked: the rhythm runs on, nothing is thrown.
    if (CurrentLevel() < 1) return;
    Vector3 target = GetPositionToThrow();
    PoolManager* pools = PoolManager::I.Get();
    if (!pools) return;
    if (auto* bottle = pools->GetObject<WaterBottlePoolObject>())
        if (auto* controller = bottle->GetController()) controller->SetBottle(target);
}

Vector3 WaterBottleHandler::GetPositionToThrow() const {
    PlayerController* player = PlayerController::I.Get();
    if (player) {
        if (auto enemy = player->ReturnCloseEnemyPosition(_throwRange)) return *enemy;
        if (IsSpecialAttackReady())
            if (auto plant = player->ReturnClosePlantPosition(_throwRange)) return *plant;
    }
    const Platform::Transform& from = player ? player->transform() : transform();
    Platform::Vector2 r = Platform::Random::InsideUnitCircle();
    return TransformExtentions::GetPointAround(from, {r.x, r.y, 0}, 360.f, _throwRange, true);
}

void WaterBottleHandler::PutSkillOnCooldown() {
    if (auto* scheduler = Scheduler()) scheduler->PutSkillOnCooldown(*this);
}

void WaterBottleHandler::InitializeStats() {
    _attackDamage = tuning.baseAttackDamage;
    _slowEffect = tuning.baseSlowEffect;
    _throwRange = tuning.baseThrowRange;
    _effectRadius = tuning.baseEffectRadius;
    _throwSpeed = tuning.baseThrowSpeed;
    _effectDuration = tuning.baseEffectDuration;
    _cooldownDuration = tuning.baseSkillCooldown;
    // Levels begin at 0, so the steps up to the current level apply tiers 0 .. level - 1.
    for (int index = 0; index < CurrentLevel(); ++index)
        UpdateStats(index);
    LoadSpecialUpgradeInfo();
}

void WaterBottleHandler::UpdateStats(int tierIndex) {
    if (tierIndex < 0 || tierIndex >= static_cast<int>(tuning.levelTiers.size())) return;
    const WaterBottleLevel& tier = tuning.levelTiers[static_cast<std::size_t>(tierIndex)];
    _cooldownDuration -= tier.cooldownBonus;
    _attackDamage += tier.damageBonus;
    _slowEffect += tier.slowEffectBonus;
    _throwRange += tier.throwRangeBonus;
    _throwSpeed += tier.throwSpeedBonus;
    _effectRadius += tier.effectRadiusBonus;
    _effectDuration += tier.effectDurationBonus;
}

void WaterBottleHandler::LoadSpecialUpgradeInfo() {
    // Every obtained upgrade counts, wherever it stands in the list.
    for (SpecialWaterBottleUpgrade& upgrade : tuning.specialUpgrades) {
        upgrade.isObtained = SaveLoadManager::GetSpecialUpgradeStatus(upgrade.id);
        if (upgrade.isObtained) _attackDamage += upgrade.attackDamage;
    }
    ToolUpgrades::LoadIntoProgress(Tool::WaterBottle, CurrentLevel(), tuning.specialUpgrades);
}

CooldownHandler* WaterBottleHandler::Scheduler() {
    if (!cooldownHandler && Platform::Engine::Exists())
        cooldownHandler = Platform::Engine::Current().FindObjectOfType<CooldownHandler>();
    return cooldownHandler.Get();
}

} // namespace Harvest
