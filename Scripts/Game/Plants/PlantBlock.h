// PlantBlock: one harvestable crop bed: a plant standing on a patch of dirt, with one trigger collider
// tagged "PlantBlock" on the layer "Plant". Hits flash its materials; at no durability it grants its
// experience, throws out its kind's produce as drops, shrinks away, dries its dirt, and after
// `respawnTime` grows back on wet dirt. The kinds (wheat, tomato, eggplant, corn) throw their own drops.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Game/Interfaces/IDamageable.h"

#include <vector>

namespace Harvest {

class PlantBlock : public Platform::Component, public IDamageable {
public:
    /// Drops thrown out per kill; 0 or less throws none.
    int dropCount = 3;
    /// Total produce one kill is worth, shared out over the drops (integer division).
    int gainValue = 3;
    /// Seconds of each half of the hit flash.
    float hitEffectDuration = 0.08f;
    Platform::Color hitColor = Platform::Color::Hex(0xffffff);
    /// The dirt patch under the plant; its colour shows wet or dry.
    Platform::Ref<Platform::MeshRenderer> dirtMesh;
    /// On the block's own object; switched off from the kill until the regrowth ends.
    Platform::Ref<Platform::Collider> plantCollider;
    /// The plant's visible meshes (our meshes are one shape each, so a plant is several renderers);
    /// every material of every one of them flashes.
    std::vector<Platform::Ref<Platform::MeshRenderer>> plantMesh;
    float respawnTime = 6.f;
    float baseHealth = 10.f;
    float expDrop = 5.f;
    Platform::Color wetColor = Platform::Color::Hex(0x5b3a22);
    Platform::Color dryColor = Platform::Color::Hex(0xb08a5a);

    /// The block's local scale at scene start: the size regrowth restores.
    Platform::Vector3 OriginalScale{1};

    void Start() override;
    void TakeDamage(float damagePoint, float weaponHeaviness) override;
    void OnKilled() override;

    float Durability() const { return _durability; }
    /// Grown: whole and hittable (collider on).
    bool IsGrown() const;

protected:
    virtual void RespawnPlant();

private:
    /// Initial colour of each material of each plant mesh, captured once at start, in mesh order.
    std::vector<std::vector<Platform::Color>> _materialColors;
    float _durability = 0;
};

} // namespace Harvest
