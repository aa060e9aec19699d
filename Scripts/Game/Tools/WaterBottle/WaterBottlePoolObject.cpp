/*
 * Shows and hides a pooled bottle, resetting it to the player's position both times.
 */
#include "Scripts/Game/Tools/WaterBottle/WaterBottlePoolObject.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottle.h"

namespace Harvest {

void WaterBottlePoolObject::OnSpawn() {
    // An earlier flight must end before the move, or it could carry the reused bottle on.
    if (auto* bottle = waterBottleController.Get()) bottle->CancelFlight();
    MoveToPlayer();
    gameObject().SetActive(true);
}

void WaterBottlePoolObject::OnDeactivate() {
    // Hidden first, so the jump back is not seen.
    gameObject().SetActive(false);
    MoveToPlayer();
}

void WaterBottlePoolObject::MoveToPlayer() {
    if (auto* player = PlayerController::I.Get()) transform().SetPosition(player->transform().Position());
}

} // namespace Harvest
