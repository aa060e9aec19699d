// WheatDrop: a flying piece of wheat; collecting it raises OnWheatGained with its share.
#pragma once

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/Plants/PlantDrop.h"

namespace Harvest {

class WheatDrop final : public PlantDrop {
public:
    ProduceKind Kind() const override { return ProduceKind::Wheat; }

protected:
    void DropCollected() override {
        if (!IsCollectable) return;
        GameEvents::OnWheatGained.Raise(GainValue);
        PlantDrop::DropCollected();
    }
};

} // namespace Harvest
