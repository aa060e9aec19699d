// PlantBlock: one harvestable crop bed: a plant standing on a patch of dirt, with one trigger collider
// tagged "PlantBlock" on the layer "Plant". Hits flash its materials and make it lean; at no durability
// it grants its experience, throws out its kind's produce as drops, shrinks away, dries its dirt, and
// after its respawn time grows back on wet dirt. Each kind (wheat, tomato, eggplant, corn) throws its own
// drops. Depends on Core, Physics, Render and Tween, the pool manager, the sound manager and the
// feedback effects.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Game/Interfaces/IDamageable.h"
#include "Scripts/Game/Plants/PlantDropPoolObject.h"
#include "Scripts/Model/Item.h"

#include <span>
#include <vector>

namespace Harvest {

class PlantBlock : public Platform::Component, public IDamageable {
public:
    /// Seconds the cut plant takes to shrink away, and to grow back.
    static constexpr float ShrinkDuration = 0.5f;
    static constexpr float RegrowDuration = 1.f;
    /// Heights between which a kill's drops appear above the plant.
    static constexpr float DropMinHeight = 3.f;
    static constexpr float DropMaxHeight = 15.f;

    /// The editor fields of the kind's crop: drops and produce per kill, the hit flash, the respawn
    /// time, the durability, the experience and the dirt colours.
    CropTuning tuning;
    /// The dirt patch under the plant; its colour shows wet or dry. Not a child of the block, so it
    /// stays in sight while the plant is gone.
    Platform::Ref<Platform::MeshRenderer> dirtMesh;
    /// On the block's own object; switched off from the kill until the regrowth ends.
    Platform::Ref<Platform::Collider> plantCollider;
    /// The plant's visible meshes (our meshes are one shape each, so a plant is several renderers);
    /// every material of every one of them flashes.
    std::vector<Platform::Ref<Platform::MeshRenderer>> plantMesh;

    /// The block's local scale at scene start: the size regrowth restores.
    Platform::Vector3 OriginalScale{1};

    void Start() override;
    /// Files the block in the engine's list of crops in play, which the objective hint reads.
    void OnEnable() override;
    void OnDisable() override;
    /// Flashes the plant and takes `damagePoint` off its durability; kills it at 0 or below. Ignored
    /// while the plant is cut or regrowing, and a damage that is not a number takes nothing off.
    /// `weaponHeaviness` means nothing to a plant.
    void TakeDamage(float damagePoint, float weaponHeaviness) override;
    /// Throws the kind's drops, grants the experience, plays the drop sound, switches the collider off,
    /// shrinks the plant and dries the dirt.
    void OnKilled() override;
    /// The produce the crop throws.
    virtual Item Kind() const = 0;

    float Durability() const { return _durability; }
    /// Grown: whole and hittable (collider on).
    bool IsGrown() const { return _isGrown; }

protected:
    /// Wets the dirt and grows the plant back to `OriginalScale`; whole and hittable when done.
    virtual void RespawnPlant();

    /// Captures the current colour of every material of every renderer, in order.
    static void CaptureColors(std::span<const Platform::Ref<Platform::MeshRenderer>> renderers,
                              std::vector<std::vector<Platform::Color>>& colors);
    /// Flashes every material of every renderer to `hitColor` and back to its captured colour.
    void Flash(std::span<const Platform::Ref<Platform::MeshRenderer>> renderers,
               const std::vector<std::vector<Platform::Color>>& colors) const;

private:
    /// Throws `dropCount` drops of the kind above the plant, each worth the integer share of
    /// `gainValue`. A missing pool throws nothing.
    void ThrowDrops();
    void ThrowDrop(PlantDropPoolObject* drop, int share);
    void Regrown();

    /// Initial colour of each material of each plant mesh, captured once at start, in mesh order.
    std::vector<std::vector<Platform::Color>> _materialColors;
    /// The plant's local rotation at start, which a hit's wobble returns to.
    Platform::Quaternion _restRotation = Platform::Math::Identity();
    float _durability = 0;
    bool _isGrown = false;
};

} // namespace Harvest
