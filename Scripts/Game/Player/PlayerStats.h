// PlayerStats: the player's running speed and health, read and written by movement, damage,
// regeneration, level-ups, shoes and the health bar. Found in the scene on first use.
#pragma once

#include "Platform/Core/Component.h"
#include "Scripts/Helpers/Singleton.h"

namespace Harvest {

class PlayerStats : public Platform::Component, public LazyInstance<PlayerStats> {
public:
    /// World units per second.
    float movementSpeed = 8.f;
    float currentHealth = 100.f;
    float maxHealth = 100.f;
};

} // namespace Harvest
