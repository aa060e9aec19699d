/*
 * Records the player's presence before telling the enemy, so HoldsPlayer still answers rightly
 * when StartMoving is ignored, as it is during a pause or while the enemy is dead.
 */
#include "Scripts/Game/Mob/PlayerChecker.h"

#include "Platform/Core/GameObject.h"
#include "Scripts/Game/Mob/FixedEnemy.h"

namespace Harvest {

void PlayerChecker::OnTriggerEnter(Platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    _holdsPlayer = true;
    if (FixedEnemy* enemy = enemyController.Get()) enemy->StartMoving();
}

void PlayerChecker::OnTriggerExit(Platform::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    _holdsPlayer = false;
    if (FixedEnemy* enemy = enemyController.Get()) enemy->StopMoving();
}

void PlayerChecker::OnDisable() {
    _holdsPlayer = false;
}

} // namespace Harvest
