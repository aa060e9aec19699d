/*
 * Finds the main camera and converts between world space and screen pixels. Both conversions use
 * projection × view, rebuilt on each call from the transform, the lens fields and the current
 * Screen size, so a resize or a moved camera counts at once. OnEnable and OnDisable maintain the
 * tracked list that Main searches first.
 */
#include "Platform/Render/Camera.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

Camera* Camera::Main() {
    if (!Engine::Exists()) return nullptr;
    Engine& engine = Engine::Current();
    const std::vector<Component*>& tracked = engine.Tracked<Camera>();
    for (Component* camera : tracked)
        if (camera->gameObject().CompareTag("MainCamera")) return static_cast<Camera*>(camera);
    if (!tracked.empty()) return static_cast<Camera*>(tracked.front());
    // None enabled yet: a camera made in the same build as the caller may not have been switched on.
    static std::vector<Camera*> cameras;
    // Clearing drops the last call's pointers but keeps the static vector's capacity for reuse.
    cameras.clear();
    engine.FindObjectsOfType(cameras);
    for (Camera* camera : cameras)
        if (camera->Enabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    for (Camera* camera : cameras)
        if (camera->Enabled()) return camera;
    return nullptr;
}

void Camera::OnEnable() {
    gameObject().engine().Track(*this);
}

void Camera::OnDisable() {
    gameObject().engine().Untrack(*this);
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    Vector3 eye = t.Position();
    return glm::lookAtLH(eye, eye + t.Forward(), t.Up());
}

Matrix4 Camera::ProjectionMatrix() const {
    // Without the casts, 540 / 960 would be an integer division giving 0 instead of 0.5625.
    float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    // Maps pixels to the range -1 to 1: on a screen 540 wide, x = 405 gives 405 / 540 × 2 - 1 =
    // 0.5.
    Vector2 ndc{screenPoint.x / Screen::Width() * 2.f - 1.f, screenPoint.y / Screen::Height() * 2.f - 1.f};
    Matrix4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    // The near plane lies at z = -1, not 0, because perspectiveLH_NO maps depth to -1 to 1.
    Vector4 nearPoint = inverse * Vector4(ndc, -1, 1);
    Vector4 farPoint = inverse * Vector4(ndc, 1, 1);
    Vector3 a = Vector3(nearPoint) / nearPoint.w;
    Vector3 b = Vector3(farPoint) / farPoint.w;
    return {transform().Position(), Math::Normalize(b - a)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector4 clip = ProjectionMatrix() * ViewMatrix() * Vector4(world, 1);
    // w is the depth along the view. It is 0 in the camera's own plane, where the divide below has
    // no result, and negative behind the camera, where x and y come out mirrored.
    if (clip.w == 0) return {0, 0, 0};
    Vector3 ndc = Vector3(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f * Screen::Width(), (ndc.y + 1) * 0.5f * Screen::Height(), clip.w};
}

} // namespace Platform
