// PlayerChecker: an enemy's detection zone, a trigger volume that stays at the enemy's post. The player
// walking in sets the enemy on the chase; walking out stops it. Other colliders are ignored.
// Depends on Core, Physics and FixedEnemy.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Physics/Collider.h"

namespace Harvest {

class FixedEnemy;

class PlayerChecker : public Platform::Component {
public:
    /// The enemy this zone drives; a zone whose enemy is gone does nothing.
    Platform::Ref<FixedEnemy> enemyController;

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
    /// Forgets the player when the zone is switched off, since no exit comes then.
    void OnDisable() override;

    /// Whether the player stands in the zone now.
    bool HoldsPlayer() const { return _holdsPlayer; }

private:
    bool _holdsPlayer = false;
};

} // namespace Harvest
