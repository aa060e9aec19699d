// CameraController: follows the player late in each frame with one of two framings: the normal one
// during play and the paused one while the gold upgrade panel is open. Each framing is an offset from
// the target, a viewing angle and a follow speed; the camera eases toward the framing's point.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Core/Singleton.h"

namespace Harvest {

class CameraController : public Singleton<CameraController> {
public:
    Platform::Ref<Platform::Transform> target;
    Platform::Vector3 followOffset{0, 18, -14};
    /// Euler angles in degrees.
    Platform::Vector3 followRotation{50, 0, 0};
    /// Per second.
    float cameraFollowSpeed = 5.f;
    Platform::Vector3 pausedFollowOffset{0, 9, -9};
    Platform::Vector3 pausedFollowRotation{40, 0, 0};
    float pausedCameraFollowSpeed = 3.f;
    /// True selects the paused framing.
    bool ShouldApplyPausedFollow = false;

    void Start() override;
    void LateUpdate() override;

private:
    Platform::Ref<Platform::Camera> _mainCamera;
};

} // namespace Harvest
