// WheatBlock: the wheat crop. Besides its own plant mesh it drives extra stalks that flash with every
// hit, shrink away with the block when it is cut and grow back with it. Throws wheat drops.
#pragma once

#include "Scripts/Game/Plants/PlantBlock.h"

namespace Harvest {

class WheatBlock final : public PlantBlock {
public:
    /// Further wheat meshes on the block; their materials flash with the plant mesh.
    std::vector<Platform::Ref<Platform::MeshRenderer>> otherWheatMeshes;
    /// Further wheat objects that shrink and regrow with the block. Regrowth brings them to the
    /// block's own start scale, so they are made at that scale.
    std::vector<Platform::Ref<Platform::Transform>> otherWheatTransforms;

    void Start() override;
    void TakeDamage(float damagePoint, float weaponHeaviness) override;
    void OnKilled() override;
    Item Kind() const override { return Item::Wheat; }

protected:
    void RespawnPlant() override;

private:
    /// Initial colour of each material of each extra wheat mesh, captured once at start.
    std::vector<std::vector<Platform::Color>> _otherWheatColors;
};

} // namespace Harvest
