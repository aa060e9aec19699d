#include "Platform/Desktop/ShadowFit.h"

#include "Platform/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

namespace {

// The box's sides grow in whole steps of this many world units.
constexpr float SizeStep = 2.f;
// Room toward the light for tall casters outside the view whose shadows fall into it.
constexpr float CasterRoom = 30.f;

} // namespace

ShadowFit FitShadow(const Camera& camera, float aspect, Vector3 lightDirection, int mapSize, float distance,
                    float floor) {
    const Transform& t = camera.transform();
    const Vector3 eye = t.Position();
    const float tanHalf = std::tan(glm::radians(std::clamp(camera.fieldOfView, 1.f, 179.f)) * 0.5f);
    if (!std::isfinite(aspect) || aspect <= 0.f) aspect = 1.f;
    const float nearD = std::max(camera.nearClip, 0.01f);
    const float farD = std::clamp(camera.farClip, nearD + 0.1f, std::max(distance, nearD + 0.1f));

    const Vector3 up = std::fabs(lightDirection.y) > 0.99f ? Math::Forward : Math::Up;
    const Matrix4 view = glm::lookAtLH(Vector3{0}, lightDirection, up);
    Vector3 low{std::numeric_limits<float>::max()}, high{-std::numeric_limits<float>::max()};
    auto include = [&](Vector3 world) {
        const Vector3 p{view * Vector4(world, 1.f)};
        low = glm::min(low, p);
        high = glm::max(high, p);
    };
    for (float sx : {-1.f, 1.f}) {
        Vector3 farEnds[2];
        for (int i = 0; i < 2; ++i) {
            const float sy = i == 0 ? -1.f : 1.f;
            // The edge of the view through this corner, per unit of distance along the view.
            const Vector3 edge = t.Forward() + t.Right() * (sx * tanHalf * aspect) + t.Up() * (sy * tanHalf);
            float reach = farD;
            if (edge.y < 0.f && eye.y > floor) reach = std::clamp((floor - eye.y) / edge.y, nearD, farD);
            include(eye + edge * nearD);
            include(eye + edge * reach);
            farEnds[i] = eye + edge * farD;
        }
        // Where the floor crosses the far end of this side of the view, the cut has a corner too.
        const Vector3 bottom = farEnds[0], top = farEnds[1];
        if (bottom.y < floor && floor < top.y)
            include(glm::mix(bottom, top, (floor - bottom.y) / (top.y - bottom.y)));
    }

    const float halfX = std::max(std::ceil((high.x - low.x) * 0.5f / SizeStep) * SizeStep, SizeStep);
    const float halfY = std::max(std::ceil((high.y - low.y) * 0.5f / SizeStep) * SizeStep, SizeStep);
    const float size = static_cast<float>(std::max(mapSize, 1));
    const float texelX = 2.f * halfX / size, texelY = 2.f * halfY / size;
    const float centreX = std::round((low.x + high.x) * 0.5f / texelX) * texelX;
    const float centreY = std::round((low.y + high.y) * 0.5f / texelY) * texelY;
    const Matrix4 projection = glm::orthoLH_NO(centreX - halfX, centreX + halfX, centreY - halfY,
                                               centreY + halfY, low.z - CasterRoom, high.z + 1.f);
    return {projection * view, std::max(texelX, texelY)};
}

} // namespace Platform
