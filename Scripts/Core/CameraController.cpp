#include "Scripts/Core/CameraController.h"

#include "Platform/Core/Engine.h"
#include "Platform/Tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;

void CameraController::Start() {
    _mainCamera = Camera::Main();
}

void CameraController::LateUpdate() {
    Camera* camera = _mainCamera.Get();
    Transform* followed = target.Get();
    if (!camera || !followed) return;
    bool paused = ShouldApplyPausedFollow;
    Vector3 offset = paused ? pausedFollowOffset : followOffset;
    Quaternion rotation = Math::Euler(paused ? pausedFollowRotation : followRotation);
    float speed = paused ? pausedCameraFollowSpeed : cameraFollowSpeed;

    Transform& self = camera->transform();
    // While the camera is still turning, a new one-second turn toward the framing starts every frame.
    if (std::abs(Math::Dot(self.Rotation(), rotation)) <= 0.999999f) Tween::LocalRotate(self, rotation, 1.f);

    float t = std::clamp(speed * Time::DeltaTime(), 0.f, 1.f);
    Vector3 p = self.Position();
    self.SetPosition(p + (followed->Position() + offset - p) * t);
}

} // namespace Harvest
