// PlantDropPoolObject: the pool side of a drop: hidden when created, shown when handed out, hidden when
// done. Each produce kind has its own type (ProduceDropPoolObject) so each kind has its own pool.
#pragma once

#include "Platform/Core/GameObject.h"
#include "Scripts/Game/Plants/PlantDrop.h"
#include "Scripts/Helpers/Pooling/PoolObject.h"

namespace Harvest {

class PlantDropPoolObject : public PoolObject {
public:
    /// The drop component on the same object.
    Platform::Ref<PlantDrop> dropController;

    void OnCreated() override { OnDeactivate(); }
    void OnSpawn() override { gameObject().SetActive(true); }
    void OnDeactivate() override { gameObject().SetActive(false); }
    PlantDrop* GetDropController() const { return dropController.Get(); }
};

} // namespace Harvest
