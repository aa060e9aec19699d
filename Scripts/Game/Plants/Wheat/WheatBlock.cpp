/*
 * Extends the crop cycle to extra stalks: the overrides call the base step and repeat its flash,
 * shrink or regrowth on the stalks, with the same durations so that plant and stalks move
 * together.
 */
#include "Scripts/Game/Plants/Wheat/WheatBlock.h"

#include "Platform/Tween/Tween.h"

namespace Harvest {

using namespace Platform;

void WheatBlock::Start() {
    PlantBlock::Start();
    CaptureColors(otherWheatMeshes, _otherWheatColors);
}

void WheatBlock::TakeDamage(float damagePoint, float weaponHeaviness) {
    // Read before the base call, because a killing hit clears the grown state inside it.
    const bool wasGrown = IsGrown();
    PlantBlock::TakeDamage(damagePoint, weaponHeaviness);
    // The extra stalks flash for every hit the block took, the killing one included.
    if (wasGrown) Flash(otherWheatMeshes, _otherWheatColors);
}

void WheatBlock::OnKilled() {
    for (const Ref<Transform>& stalk : otherWheatTransforms)
        if (Transform* t = stalk.Get()) Tween::ScaleUniform(*t, 0.f, ShrinkDuration);
    PlantBlock::OnKilled();
}

void WheatBlock::RespawnPlant() {
    PlantBlock::RespawnPlant();
    for (const Ref<Transform>& stalk : otherWheatTransforms)
        if (Transform* t = stalk.Get())
            Tween::Scale(*t, OriginalScale, RegrowDuration).SetEase(Ease::InQuart);
}

} // namespace Harvest
