// WaterBottlePoolObject: the pool side of a thrown bottle. It waits hidden at the player's position,
// is shown there when handed out, and goes back hidden to the player when its flight ends.
#pragma once

#include "Scripts/Helpers/Pooling/PoolObject.h"

namespace Harvest {

class WaterBottle;

class WaterBottlePoolObject final : public PoolObject {
public:
    /// The bottle on the same object.
    Platform::Ref<WaterBottle> waterBottleController;

    void OnCreated() override { OnDeactivate(); }
    /// Moves to the player, then shows. A bottle still flying is taken over: its flight ends unlanded.
    void OnSpawn() override;
    /// Hides, then moves to the player.
    void OnDeactivate() override;
    WaterBottle* GetController() const { return waterBottleController.Get(); }

private:
    void MoveToPlayer();
};

} // namespace Harvest
