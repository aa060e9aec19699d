// WaterRipple: the ring that runs outward over a water circle again and again, fading as it widens, so
// the puddle reads as water. Purely visual; it sits on the ripple's own mesh.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Render/MeshRenderer.h"

namespace Harvest {

class WaterRipple : public Platform::Component {
public:
    /// Seconds of one ripple from the centre to the rim.
    float period = 1.2f;
    /// Local scale (x and z) of the ripple when it starts and when it reaches the rim.
    float startScale = 0.2f;
    float endScale = 2.f;
    /// Alpha of the ripple as it starts; it fades to 0 at the rim.
    float startAlpha = 0.6f;

    void Awake() override;
    void OnEnable() override { _phase = 0; }
    void Update() override;

private:
    Platform::Ref<Platform::MeshRenderer> _renderer;
    float _phase = 0;
};

} // namespace Harvest
