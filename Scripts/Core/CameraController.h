// CameraController: follows the player late in each frame with one of three framings: the title's until
// play starts, the normal one during play and the paused one while the gold upgrade panel is open. Each
// framing is an offset from the target, a viewing angle and a follow speed; the camera eases toward the
// framing's point. The normal framing can also keep a second point in view (the objective hint's target, on a
// portrait screen often out of sight): the look point eases part of the way toward it and the camera pulls
// back a little, within tuned limits, never so far that the player leaves the view.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Helpers/Singleton.h"

#include <optional>

namespace Harvest {

class CameraController : public Singleton<CameraController> {
public:
    Platform::Ref<Platform::Transform> target;
    /// The editor values: the title's framing behind the main menu (`titleFollowOffset`,
    /// `titleFollowRotation`), the normal framing (`followOffset`, `followRotation`,
    /// `cameraFollowSpeed`), the paused one (`pausedFollowOffset`, `pausedFollowRotation`,
    /// `pausedCameraFollowSpeed`) and how far the normal framing may go to keep `KeepInView` in view
    /// (`keepInView`).
    CameraTuning tuning;
    /// True selects the paused framing.
    bool ShouldApplyPausedFollow = false;
    /// True selects the title's framing (below the paused one); cleared when play starts.
    bool ShouldApplyTitleFollow = false;
    /// A point the normal framing keeps in view beside the target while it is near enough; none by
    /// default. The paused framing leaves it out.
    std::optional<Platform::Vector3> KeepInView;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void OnGameStarted() { ShouldApplyTitleFollow = false; }
    /// The look shift and pull-back that keep the target and `KeepInView` in view from `rotation`.
    void FramingGoal(const Platform::Camera& camera, Platform::Vector3 followed, Platform::Vector3 offset,
                     Platform::Quaternion rotation, Platform::Vector3& shift, float& pullBack) const;

    Platform::Ref<Platform::Camera> _mainCamera;
    /// Added to the target's position: where the normal framing looks, eased toward its goal.
    Platform::Vector3 _lookShift{0};
    /// Factor on the normal framing's offset, eased toward its goal.
    float _pullBack = 1.f;
};

} // namespace Harvest
