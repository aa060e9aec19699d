#include "Scripts/Game/Player/Handlers/PlayerHealthHandler.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Player/PlayerStats.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

void PlayerHealthHandler::Awake() {
    // The entries outlive this handler when the player is rebuilt on a scheduler that stays, so they
    // hold a weak reference to it.
    Platform::Ref<PlayerHealthHandler> self = this;
    _actionToExecute = [self] {
        if (PlayerHealthHandler* handler = self.Get()) handler->GainHealth();
    };
    _actionToRedo = [self] {
        if (PlayerHealthHandler* handler = self.Get()) handler->PutSkillOnCooldown();
    };
}

void PlayerHealthHandler::Start() {
    if (!cooldownHandler) cooldownHandler = gameObject().engine().FindObjectOfType<CooldownHandler>();
    PutSkillOnCooldown();
}

void PlayerHealthHandler::PutSkillOnCooldown() {
    if (CooldownHandler* scheduler = cooldownHandler.Get()) scheduler->PutSkillOnCooldown(*this);
}

void PlayerHealthHandler::GainHealth() {
    PlayerStats* stats = PlayerStats::Instance();
    if (!stats || !(stats->currentHealth < stats->maxHealth)) return;
    // Capped at the maximum, so the bar never shows more than full.
    float healed = std::min(stats->currentHealth + tuning.regenValue, stats->maxHealth);
    if (!std::isfinite(healed)) return;
    stats->currentHealth = healed;
    if (UIManager* ui = UIManager::I.Get()) ui->UpdateHealthBar();
}

} // namespace Harvest
