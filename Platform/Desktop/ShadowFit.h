// ShadowFit: where the directional light's shadow map looks. The box, seen from the light, round the
// part of the camera's view that can hold a shadow: the first stretch of the view, cut where its edges
// reach the lowest surface the camera sees (nothing below it needs a shadow). Its size is rounded up to
// whole steps and its centre snapped to whole shadow-map texels, so that shadow edges neither crawl as
// the camera moves nor swim as the view's cut changes a little. Pure math, no GL.
#pragma once

#include "Platform/Render/Camera.h"

#include <limits>

namespace Platform {

struct ShadowFit {
    /// World to the shadow map's clip space.
    Matrix4 lightViewProjection{1};
    /// World units one shadow-map texel covers (the larger side's).
    float texelWorld = 0;
};

/// Fits a `mapSize`-texel shadow map for `camera` (its view `aspect`, width over height) round the first
/// `distance` units of its view, cut at the height `floor` (the lowest surface in view; minus infinity
/// when unknown), lit along the unit `lightDirection`.
ShadowFit FitShadow(const Camera& camera, float aspect, Vector3 lightDirection, int mapSize, float distance,
                    float floor = -std::numeric_limits<float>::infinity());

} // namespace Platform
