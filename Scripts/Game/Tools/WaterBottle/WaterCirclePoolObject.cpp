/*
 * Runs a circle's appearance and disappearance as two scale tweens, killing both before either
 * starts so that they never pull on the same scale together.
 */
#include "Scripts/Game/Tools/WaterBottle/WaterCirclePoolObject.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCircle.h"

namespace Harvest {

void WaterCirclePoolObject::OnCreated() {
    gameObject().SetActive(false);
}

void WaterCirclePoolObject::OnSpawn() {
    // A shrink left running would hide the circle in the middle of its new use when it completed.
    KillScaleTweens();
    if (auto* circle = waterCircleController.Get()) circle->StopAllRoutines();
    gameObject().SetActive(true);
    WaterBottleHandler* skill = WaterBottleHandler::Instance();
    const float radius = skill ? skill->EffectRadius() : 1.f;
    _grow = Platform::Tween::ScaleUniform(transform(), radius, GrowDuration).SetEase(Platform::Ease::Linear);
}

void WaterCirclePoolObject::OnDeactivate() {
    KillScaleTweens();
    // The object stays active until the shrink completes, because the puddle must remain visible
    // meanwhile.
    _shrink = Platform::Tween::ScaleUniform(transform(), 0.f, ShrinkDuration)
                  .SetEase(Platform::Ease::Linear)
                  .OnComplete([this] { gameObject().SetActive(false); });
}

void WaterCirclePoolObject::KillScaleTweens() {
    _grow.Kill();
    _shrink.Kill();
}

} // namespace Harvest
