/*
 * Looks up the player's parts for the display, and a lookup may fail: health then comes back as
 * nullopt, the bar as null, and the level report does nothing.
 */
#include "Scripts/Scene/PlayerReadout.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Utility/HealthbarController.h"

namespace Harvest {

const PlayerReadout& PlayerReadout::Shared() {
    static const PlayerReadout readout;
    return readout;
}

std::optional<IPlayerReadout::Health> PlayerReadout::PlayerHealth() const {
    const PlayerStats* stats = PlayerStats::Instance();
    if (!stats) return std::nullopt;
    return Health{stats->currentHealth, stats->maxHealth};
}

Platform::Transform* PlayerReadout::FloatingHealthBar() const {
    // The bar's holder carries the follower.
    if (!Platform::Engine::Exists()) return nullptr;
    // Searches by type, so it relies on the scene holding a single follower; the engine must exist
    // before Current() is asked for.
    HealthbarController* follower = Platform::Engine::Current().FindObjectOfType<HealthbarController>();
    return follower ? &follower->transform() : nullptr;
}

void PlayerReadout::ReportPlayerLevel() const {
    if (PlayerController* player = PlayerController::I.Get()) player->SetCurrentLevelInfoForUI();
}

} // namespace Harvest
