// EggplantDrop: a flying piece of eggplant; collecting it raises OnEggplantGained with its share.
#pragma once

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/Plants/PlantDrop.h"

namespace Harvest {

class EggplantDrop final : public PlantDrop {
public:
    ProduceKind Kind() const override { return ProduceKind::Eggplant; }

protected:
    void DropCollected() override {
        if (!IsCollectable) return;
        GameEvents::OnEggplantGained.Raise(GainValue);
        PlantDrop::DropCollected();
    }
};

} // namespace Harvest
