/*
 * Sets off every effect of a land's opening in one call, all centred on the connection's position,
 * and skips whatever is missing: land, camera or fence.
 */
#include "Scripts/Game/LandOpeningMoment.h"

#include "Scripts/Core/CameraController.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/LandBanner.h"
#include "Scripts/Game/FenceBurst.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"

namespace Harvest {

using namespace Platform;

void LandOpeningMoment::Play(const LandscapeConnectionHandler& connection) {
    const Vector3 ring = connection.transform().Position();
    FeedbackEffects::Play(Feedback::LandOpened, ring);
    if (const GameObject* land = connection.landToUnlock.Get())
        if (CameraController* camera = CameraController::I.Get())
            camera->LookToward(land->transform().Position());
    // OpenLand calls this before it deactivates the same fences; one without a FenceBurst is left
    // as it is.
    for (const Ref<GameObject>& fence : connection.borderColliders)
        if (GameObject* object = fence.Get())
            if (auto* burst = object->GetComponent<FenceBurst>()) burst->Burst(ring);
    LandBanner::Show(connection.landName);
}

} // namespace Harvest
