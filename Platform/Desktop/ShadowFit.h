// ShadowFit: where the directional light's shadow map looks. A sphere round the first stretch of the
// camera's view, fixed in size for a given camera, with its centre snapped to whole shadow-map texels so
// that shadow edges do not crawl as the camera moves. Pure math, no GL.
#pragma once

#include "Platform/Render/Camera.h"

namespace Platform {

struct ShadowFit {
    /// World to the shadow map's clip space.
    Matrix4 lightViewProjection{1};
    /// World units one shadow-map texel covers.
    float texelWorld = 0;
};

/// Fits a `mapSize`-texel shadow map for `camera` (its view `aspect`, width over height) round the first
/// `distance` units of its view, lit along the unit `lightDirection`.
ShadowFit FitShadow(const Camera& camera, float aspect, Vector3 lightDirection, int mapSize, float distance);

} // namespace Platform
