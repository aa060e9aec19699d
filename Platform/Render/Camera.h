// Camera: a perspective camera looking along its object's +z. The main camera is the first active
// camera on an object tagged "MainCamera" (else the first active camera). Enabled cameras are tracked by
// the engine (Engine::Tracked), so finding the main one visits only them.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

namespace Platform {

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60.f;
    float nearClip = 0.3f;
    float farClip = 1000.f;
    Color backgroundColor = Color::Hex(0x8fd3ff);

    /// The scene's main camera, or nullptr.
    static Camera* Main();

    /// Left-handed view and projection for the current screen size.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    /// Ray from the camera through a screen point (pixels, origin bottom-left).
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    /// Screen point (pixels, origin bottom-left) of a world point; z is the depth along the view.
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Platform
