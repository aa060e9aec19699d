/*
 * Runs a crop bed through its cycle of grown, cut and regrown. TakeDamage flashes and wobbles the
 * plant, lowers its durability and, once that is spent, calls the virtual OnKilled, which throws
 * pooled drops and starts a chain of shrink tween, respawn wait and regrow tween. _isGrown gates
 * the cycle: the kill clears it and Regrown sets it at the end of the chain. Start has to run
 * first, since it records the durability, colours, scale and rotation that the later steps use or
 * return to.
 */
#include "Scripts/Game/Plants/PlantBlock.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Game/Plants/ProduceKinds.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"

#include <cmath>

namespace Harvest {

using namespace Platform;

void PlantBlock::OnEnable() {
    gameObject().engine().Track(*this);
}

void PlantBlock::OnDisable() {
    gameObject().engine().Untrack(*this);
}

void PlantBlock::Start() {
    _durability = tuning.baseHealth;
    _isGrown = true;
    OriginalScale = transform().LocalScale();
    _restRotation = transform().LocalRotation();
    CaptureColors(plantMesh, _materialColors);
}

void PlantBlock::CaptureColors(std::span<const Ref<MeshRenderer>> renderers,
                               std::vector<std::vector<Color>>& colors) {
    // One list per renderer, left empty for a missing one, so index i means the same mesh here and
    // in Flash.
    colors.assign(renderers.size(), {});
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (MeshRenderer* renderer = renderers[i].Get())
            for (const Material& material : renderer->Materials())
                colors[i].push_back(material.GetColor());
    }
}

void PlantBlock::Flash(std::span<const Ref<MeshRenderer>> renderers,
                       const std::vector<std::vector<Color>>& colors) const {
    const float duration = tuning.hitEffectDuration;
    for (std::size_t i = 0; i < renderers.size() && i < colors.size(); ++i) {
        MeshRenderer* renderer = renderers[i].Get();
        if (!renderer) continue;
        for (std::size_t m = 0; m < colors[i].size(); ++m) {
            // Each flash returns to the colour captured at start, so overlapping flashes end there too.
            Color initial = colors[i][m];
            // Two tweens in a row, out to the hit colour and back, so a flash lasts twice
            // hitEffectDuration: 0.1 gives 0.2 seconds.
            Tween::MaterialColor(*renderer, m, tuning.hitColor, duration)
                .OnComplete([renderer, m, initial, duration] {
                    Tween::MaterialColor(*renderer, m, initial, duration);
                });
        }
    }
}

void PlantBlock::TakeDamage(float damagePoint, float /*weaponHeaviness*/) {
    // A cut plant is out of reach: its collider is off, and a source holding on to the block from
    // earlier must not kill it twice.
    if (!_isGrown) return;
    Flash(plantMesh, _materialColors);
    FeedbackEffects::Wobble(transform(), _restRotation);
    FeedbackEffects::Play(Feedback::CropHit, transform().Position());
    // A NaN would stick in _durability and make !(_durability > 0) true, killing the plant. The
    // hit still shows, as the feedback has already run.
    if (std::isnan(damagePoint)) return;
    _durability -= damagePoint;
    if (!(_durability > 0)) OnKilled();
}

void PlantBlock::ThrowDrops() {
    if (tuning.dropCount <= 0) return;
    // Integer division drops the remainder: 10 produce over 4 drops gives 2 each, 8 in all. The
    // check above keeps the divisor from being zero.
    const int share = tuning.gainValue / tuning.dropCount;
    PoolManager* pools = PoolManager::I.Get();
    for (int i = 0; pools && i < tuning.dropCount; ++i)
        ThrowDrop(TakeProduceDrop(*pools, Kind()), share);
}

void PlantBlock::ThrowDrop(PlantDropPoolObject* drop, int share) {
    PlantDrop* controller = drop ? drop->GetDropController() : nullptr;
    if (!controller) return;
    float height = Random::Range(DropMinHeight, DropMaxHeight);
    // Placed before it is initialised, because the burst starts from the drop's current position
    // and takes its facing from it.
    controller->transform().SetPosition(VectorExtentions::WithY(transform().Position(), height));
    controller->InitializePlantDropAsCollectable(transform(), share);
}

void PlantBlock::OnKilled() {
    ThrowDrops();
    // Cleared before the kill event is raised, so a listener that damages this block again is
    // turned away by TakeDamage.
    _isGrown = false;
    GameEvents::OnEntityKilled.Raise(tuning.expDrop);
    if (SoundManager* sound = SoundManager::I.Get()) sound->PlayDropSound();
    FeedbackEffects::Play(Feedback::Cut, transform().Position());
    if (Collider* collider = plantCollider.Get()) collider->SetEnabled(false);
    // The respawn wait starts only after the shrink, so with a respawnTime of 5 the plant is
    // hittable again after 0.5 + 5 + 1 = 6.5 seconds.
    Tween::ScaleUniform(transform(), 0.f, ShrinkDuration).OnComplete([this] {
        StartRoutine(tuning.respawnTime, [this] { RespawnPlant(); });
    });
    if (MeshRenderer* dirt = dirtMesh.Get()) Tween::MaterialColor(*dirt, 0, tuning.dryColor, ShrinkDuration);
}

void PlantBlock::RespawnPlant() {
    if (MeshRenderer* dirt = dirtMesh.Get()) Tween::MaterialColor(*dirt, 0, tuning.wetColor, RegrowDuration);
    Tween::Scale(transform(), OriginalScale, RegrowDuration).SetEase(Ease::InQuart).OnComplete([this] {
        Regrown();
    });
}

void PlantBlock::Regrown() {
    _durability = tuning.baseHealth;
    _isGrown = true;
    if (Collider* collider = plantCollider.Get()) collider->SetEnabled(true);
}

} // namespace Harvest
