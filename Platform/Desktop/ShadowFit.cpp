/*
 * Takes the eight corners of the camera's view slice, uses their mean as the centre and the
 * rounded-up largest distance as the radius, and builds an orthographic light view round that
 * sphere. A sub-texel shift of the projection then puts the world origin on a whole texel.
 */
#include "Platform/Desktop/ShadowFit.h"

#include "Platform/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

ShadowFit FitShadow(const Camera& camera, float aspect, Vector3 lightDirection, int mapSize, float distance) {
    const Transform& t = camera.transform();
    const float tanHalf = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f)) * 0.5f);
    const float nearD = std::max(camera.nearClip, 0.01f);
    // std::clamp needs ordered bounds, so distance must be at least nearD + 0.1.
    const float farD = std::clamp(camera.farClip, nearD + 0.1f, distance);
    Vector3 corners[8];
    int k = 0;
    for (float d : {nearD, farD})
        for (float sx : {-1.f, 1.f})
            for (float sy : {-1.f, 1.f})
                corners[k++] = t.Position() + t.Forward() * d + t.Right() * (sx * d * tanHalf * aspect) +
                               t.Up() * (sy * d * tanHalf);
    Vector3 centre{0};
    for (const Vector3& c : corners)
        centre += c / 8.f;
    float radius = 0;
    for (const Vector3& c : corners)
        radius = std::max(radius, glm::length(c - centre));
    // Rounding up hides float noise in the corners, which would otherwise change the texel size as
    // the camera turns.
    radius = std::ceil(radius);

    // A nearly vertical light is almost parallel to Up, which would leave lookAt without a usable
    // side axis.
    Vector3 up = std::fabs(lightDirection.y) > 0.99f ? Math::Forward : Math::Up;
    const float backOff = radius + 30.f; // room for tall casters between the light and the view
    Matrix4 view = glm::lookAtLH(centre - lightDirection * backOff, centre, up);
    Matrix4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.1f, backOff + radius);
    Matrix4 viewProjection = projection * view;
    Vector4 origin = viewProjection * Vector4(0, 0, 0, 1);
    const float half = static_cast<float>(mapSize) * 0.5f;
    Vector2 texel{origin.x * half, origin.y * half};
    // With half = 1024, an origin at texel 307.25 moves by -0.25 / 1024 in clip space.
    Vector2 offset = (glm::round(texel) - texel) / half;
    projection[3][0] += offset.x;
    projection[3][1] += offset.y;
    return {projection * view, 2.f * radius / static_cast<float>(mapSize)};
}

} // namespace Platform
