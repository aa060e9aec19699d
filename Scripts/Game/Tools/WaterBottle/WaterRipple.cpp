/*
 * Turns frame time into a looping phase from 0 to 1 that drives both the ring's width and its
 * fading.
 */
#include "Scripts/Game/Tools/WaterBottle/WaterRipple.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Transform.h"

#include <cmath>

namespace Harvest {

void WaterRipple::Awake() {
    _renderer = GetComponent<Platform::MeshRenderer>();
}

void WaterRipple::Update() {
    // Guards the division below; the negated test also refuses NaN.
    if (!(period > 0)) return;
    // The remainder carries over: 0.95 plus 0.1 gives 0.05, not 0.
    _phase = std::fmod(_phase + Platform::Time::DeltaTime() / period, 1.f);
    const float scale = startScale + (endScale - startScale) * _phase;
    Platform::Vector3 local = transform().LocalScale();
    transform().SetLocalScale({scale, local.y, scale});
    if (auto* renderer = _renderer.Get()) {
        Platform::Material& material = renderer->GetMaterial();
        Platform::Color color = material.GetColor();
        color.a = startAlpha * (1.f - _phase);
        material.SetColor(color);
    }
}

} // namespace Harvest
