/*
 * Copies the player's x and z onto the bar each frame and leaves its y alone.
 */
#include "Scripts/Game/Utility/HealthbarController.h"

#include "Platform/Core/Transform.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"

namespace Harvest {

// Late in the frame, so movement made in Update is already included.
void HealthbarController::LateUpdate() {
    PlayerController* player = PlayerController::I.Get();
    if (!player) return;
    const Platform::Transform& followed = player->transform();
    Platform::Vector3 position = transform().Position();
    transform().SetPosition(VectorExtentions::WithZ(VectorExtentions::WithX(position, followed), followed));
}

} // namespace Harvest
