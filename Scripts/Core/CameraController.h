// CameraController: follows the player late in each frame with one of three framings: the title's until
// play starts, the normal one during play and the paused one while the gold upgrade panel is open. Each
// framing is an offset from the target, a viewing angle and a follow speed; the camera eases toward the
// framing's point. The normal framing can also keep a second point in view (the objective hint's target, on a
// portrait screen often out of sight): the look point eases part of the way toward it and the camera pulls
// back a little, within tuned limits, never so far that the player leaves the view. A new framing is taken
// only once it differs enough and has held for a while, so a short stop or a passing target leaves it be.
// A moment worth seeing (a land that opens) can take the normal framing for a short look toward a point,
// after which the camera eases back to the player; it only moves, never turns, so the joystick's
// directions stay the same on screen.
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

    /// Looks toward `point` for `tuning.landLook.lookTime` seconds in the normal framing, then eases back
    /// to the target. A later call takes over from an earlier one; a point that is no number is refused.
    void LookToward(Platform::Vector3 point);
    /// Whether a look toward a point is under way.
    bool IsLookingAway() const { return _lookTimeLeft > 0.f; }

    /// How often the normal framing has taken a new goal since the scene started.
    int FramingChanges() const { return _framingChanges; }

private:
    void OnGameStarted() { ShouldApplyTitleFollow = false; }
    /// Takes the framing computed this frame as the goal once it has differed from the goal by more
    /// than the tuned bands for the tuned settle time.
    void SettleGoal(Platform::Vector3 shift, float pullBack);
    /// The look shift and pull-back that keep the target and `KeepInView` in view from `rotation`.
    void FramingGoal(const Platform::Camera& camera, Platform::Vector3 followed, Platform::Vector3 offset,
                     Platform::Quaternion rotation, Platform::Vector3& shift, float& pullBack) const;

    Platform::Ref<Platform::Camera> _mainCamera;
    /// Added to the target's position: where the normal framing looks, eased toward its goal.
    Platform::Vector3 _lookShift{0};
    /// Factor on the normal framing's offset, eased toward its goal.
    float _pullBack = 1.f;
    /// The settled framing the look shift and the pull-back ease toward.
    Platform::Vector3 _goalShift{0};
    float _goalPullBack = 1.f;
    /// Seconds the framing computed has differed from the goal without a break.
    float _unsettledTime = 0;
    int _framingChanges = 0;
    /// The point looked toward, and the seconds of the look still to go.
    Platform::Vector3 _lookPoint{0};
    float _lookTimeLeft = 0.f;
};

} // namespace Harvest
