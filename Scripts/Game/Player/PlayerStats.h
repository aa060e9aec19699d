// PlayerStats: the player's running speed and health, read and written by movement, damage,
// regeneration, level-ups, shoes and the health bar. Found in the scene on first use.
#pragma once

#include "Platform/Core/Component.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Helpers/Singleton.h"

namespace Harvest {

class PlayerStats : public Platform::Component, public LazyInstance<PlayerStats> {
public:
    /// World units per second.
    float movementSpeed = PlayerTuning{}.movementSpeed;
    float currentHealth = PlayerTuning{}.maxHealth;
    float maxHealth = PlayerTuning{}.maxHealth;

    /// Starts from the tuning's running speed and health, at full health.
    void Configure(const PlayerTuning& tuning) {
        movementSpeed = tuning.movementSpeed;
        maxHealth = tuning.maxHealth;
        currentHealth = tuning.maxHealth;
    }
};

} // namespace Harvest
