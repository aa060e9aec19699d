#include "Scripts/Game/Tools/Sickle/SickleHandler.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Tools/ToolUpgrades.h"

#include <algorithm>

namespace Harvest {

void SickleHandler::Awake() {
    // Set before anything can put the sickle on cooldown, so no entry is ever made without them.
    _actionToExecute = [this] { Attack(); };
    _actionToRedo = [this] { PutSkillOnCooldown(); };
    // A stored level outside 1..maxLevel (an older or edited store) reads as the nearest valid level.
    tuning.maxLevel = std::max(tuning.maxLevel, 1);
    SetCurrentLevel(SaveLoadManager::GetSickleLevel());
}

void SickleHandler::Start() {
    SetItemDescription(IsMaxLevel() ? std::string()
                                    : ToolUpgrades::TierDescription(tuning.levelTiers, CurrentLevel()));
    InitializeStats();
}

void SickleHandler::OnEnable() {
    // Subscribed whenever the component is switched on, so one switched off and on again hears its
    // events again.
    GameEvents::OnGameStarted.Subscribe(this, &SickleHandler::PutSkillOnCooldown);
    GameEvents::ResumeAttack.Subscribe(this, &SickleHandler::StartCooldown);
    GameEvents::StopAttack.Subscribe(this, &SickleHandler::StopCooldown);
}

void SickleHandler::OnDisable() {
    GameEvents::OnGameStarted.Unsubscribe(this, &SickleHandler::PutSkillOnCooldown);
    GameEvents::ResumeAttack.Unsubscribe(this, &SickleHandler::StartCooldown);
    GameEvents::StopAttack.Unsubscribe(this, &SickleHandler::StopCooldown);
}

void SickleHandler::Update() {
    // The watchdog: however the rhythm was held after a swing (sell point, upgrade point, a land
    // connection), it goes on again at most MaxTimeAttackInterval later.
    if (!_isAttackFinished) return;
    _timePassedSinceLastAttack += Platform::Time::DeltaTime();
    if (_timePassedSinceLastAttack < MaxTimeAttackInterval) return;
    if (auto* player = PlayerController::I.Get()) player->StopSickleAttack();
    _timePassedSinceLastAttack = 0;
}

void SickleHandler::UpgradeItem() {
    if (IsMaxLevel()) return;
    UpgradeStat(CurrentLevel());
    StoreLevel(CurrentLevel() + 1);
    // At the highest level the last description stays.
    if (CurrentLevel() != tuning.maxLevel)
        SetItemDescription(ToolUpgrades::TierDescription(tuning.levelTiers, CurrentLevel()));
}

void SickleHandler::StartCooldown() {
    if (auto* scheduler = Scheduler()) scheduler->ContinueCooldown();
}

void SickleHandler::StopCooldown() {
    if (auto* scheduler = Scheduler()) scheduler->StopCooldown();
}

const SpecialSickleUpgrade* SickleHandler::GetNextSpecialUpgrade() const {
    std::size_t next = ToolUpgrades::NextNotObtained(tuning.specialUpgrades);
    return next < tuning.specialUpgrades.size() ? &tuning.specialUpgrades[next] : nullptr;
}

void SickleHandler::UnlockSpecialUpgrade() {
    std::size_t next = ToolUpgrades::NextNotObtained(tuning.specialUpgrades);
    if (next >= tuning.specialUpgrades.size()) return;
    SpecialSickleUpgrade& upgrade = tuning.specialUpgrades[next];
    _damage += upgrade.attackDamage;
    upgrade.isObtained = true;
    ToolUpgrades::FinishPurchase(Tool::Sickle, upgrade.id, upgrade.unlockPrice);
}

void SickleHandler::Attack() {
    _timePassedSinceLastAttack = 0;
    _isAttackFinished = false;
    // The player controller holds the scheduler while the swing plays; the swing's end continues it.
    if (auto* player = PlayerController::I.Get()) player->StartSickleAttack();
}

void SickleHandler::PutSkillOnCooldown() {
    if (auto* scheduler = Scheduler()) scheduler->PutSkillOnCooldown(*this);
}

void SickleHandler::InitializeStats() {
    _heaviness = tuning.baseHeaviness;
    _damage = tuning.baseDamage;
    _speedMultiplier = tuning.baseAttackSpeed;
    WriteSpeedMultiplier();
    _cooldownDuration = tuning.baseSkillCooldown;
    // Levels begin at 1, so the steps up to the current level apply tiers 1 .. level - 1.
    for (int level = 1; level < CurrentLevel(); ++level)
        UpgradeStat(level);
    LoadSpecialUpgradeInfo();
}

void SickleHandler::UpgradeStat(int level) {
    if (level < 0 || level >= static_cast<int>(tuning.levelTiers.size())) return;
    const SickleLevel& tier = tuning.levelTiers[static_cast<std::size_t>(level)];
    _speedMultiplier += tier.hitSpeedBonus;
    WriteSpeedMultiplier();
    _cooldownDuration -= tier.cooldownBonus;
    _damage += tier.attackDamageBonus;
    _heaviness += tier.heavinessBonus;
}

void SickleHandler::LoadSpecialUpgradeInfo() {
    // Every obtained upgrade counts, wherever it stands in the list.
    for (SpecialSickleUpgrade& upgrade : tuning.specialUpgrades) {
        upgrade.isObtained = SaveLoadManager::GetSpecialUpgradeStatus(upgrade.id);
        if (upgrade.isObtained) _damage += upgrade.attackDamage;
    }
    ToolUpgrades::LoadIntoProgress(Tool::Sickle, CurrentLevel(), tuning.specialUpgrades);
}

void SickleHandler::WriteSpeedMultiplier() const {
    if (auto* player = PlayerController::I.Get())
        if (auto* animator = player->playerAnimator.Get())
            animator->SetFloat(MultiplierKey, _speedMultiplier);
}

CooldownHandler* SickleHandler::Scheduler() {
    if (!cooldownHandler && Platform::Engine::Exists())
        cooldownHandler = Platform::Engine::Current().FindObjectOfType<CooldownHandler>();
    return cooldownHandler.Get();
}

} // namespace Harvest
