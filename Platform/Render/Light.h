// Light: the one directional light of a scene; it shines along its object's +z and casts shadows.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace Platform {

class Light : public Component {
public:
    Color color{1, 0.97f, 0.9f, 1};
    float intensity = 1.f;
    /// Light added everywhere, so shadowed sides are never black.
    Color ambient{0.55f, 0.6f, 0.7f, 1};
    bool castShadows = true;

    /// While on, the light is in the engine's registry of lights, which the renderer reads.
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
