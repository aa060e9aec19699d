// CornDrop: a flying piece of corn; collecting it raises OnCornGained with its share.
#pragma once

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Game/Plants/PlantDrop.h"

namespace Harvest {

class CornDrop final : public PlantDrop {
public:
    ProduceKind Kind() const override { return ProduceKind::Corn; }

protected:
    void DropCollected() override {
        if (!IsCollectable) return;
        GameEvents::OnCornGained.Raise(GainValue);
        PlantDrop::DropCollected();
    }
};

} // namespace Harvest
