// TomatoDrop: a flying piece of tomato; collecting it raises OnTomatoGained with its share.
#pragma once

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/Plants/PlantDrop.h"

namespace Harvest {

class TomatoDrop final : public PlantDrop {
public:
    ProduceKind Kind() const override { return ProduceKind::Tomato; }

protected:
    void DropCollected() override {
        if (!IsCollectable) return;
        GameEvents::OnTomatoGained.Raise(GainValue);
        PlantDrop::DropCollected();
    }
};

} // namespace Harvest
