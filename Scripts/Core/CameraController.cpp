#include "Scripts/Core/CameraController.h"

#include "Platform/Core/Engine.h"
#include "Platform/Render/Screen.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;

namespace {

// Halvings of the search for the smallest pull-back and the longest look shift: far finer than a pixel.
constexpr int SearchSteps = 12;

// Whether `point` shows within `margin` of the half screen of a camera at `eye` turned by `rotation`.
bool InView(const Camera& camera, Vector3 eye, Quaternion rotation, Vector3 point, float margin) {
    Vector3 local = glm::inverse(rotation) * (point - eye);
    if (local.z <= camera.nearClip) return false;
    float tanY = std::tan(camera.fieldOfView * 0.5f * Math::Deg2Rad) * margin * local.z;
    float tanX = tanY * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    return std::abs(local.x) <= tanX && std::abs(local.y) <= tanY;
}

} // namespace

void CameraController::OnEnable() {
    GameEvents::OnGameStarted.Subscribe(this, &CameraController::OnGameStarted);
}

void CameraController::OnDisable() {
    GameEvents::OnGameStarted.Unsubscribe(this, &CameraController::OnGameStarted);
}

void CameraController::Start() {
    _mainCamera = Camera::Main();
}

void CameraController::LateUpdate() {
    Camera* camera = _mainCamera.Get();
    Transform* followed = target.Get();
    if (!camera || !followed) return;
    bool paused = ShouldApplyPausedFollow;
    bool title = !paused && ShouldApplyTitleFollow;
    Vector3 offset = paused  ? tuning.pausedFollowOffset
                     : title ? tuning.titleFollowOffset
                             : tuning.followOffset;
    Quaternion rotation = Math::Euler(paused  ? tuning.pausedFollowRotation
                                      : title ? tuning.titleFollowRotation
                                              : tuning.followRotation);
    float speed = paused ? tuning.pausedCameraFollowSpeed : tuning.cameraFollowSpeed;

    Transform& self = camera->transform();
    // While the camera is still turning, a new one-second turn toward the framing starts every frame.
    if (std::abs(Math::Dot(self.Rotation(), rotation)) <= 0.999999f) Tween::LocalRotate(self, rotation, 1.f);

    // A look runs out in any framing, so one started behind a panel never comes back later.
    const bool looking = _lookTimeLeft > 0.f;
    if (looking) _lookTimeLeft -= Time::DeltaTime();
    Vector3 goal{0};
    if (paused || title) {
        _lookShift = Vector3{0};
        _pullBack = 1.f;
        goal = followed->Position() + offset;
    } else if (looking) {
        // The framing's own goal waits while the camera looks away; the view pans there and back.
        goal = _lookPoint + offset;
        speed = tuning.landLook.followSpeed;
    } else {
        Vector3 shift{0};
        float pullBack = 1.f;
        FramingGoal(*camera, followed->Position(), offset, rotation, shift, pullBack);
        SettleGoal(shift, pullBack);
        float ease = std::clamp(tuning.keepInView.easeSpeed * Time::DeltaTime(), 0.f, 1.f);
        _lookShift += (_goalShift - _lookShift) * ease;
        _pullBack += (_goalPullBack - _pullBack) * ease;
        goal = followed->Position() + _lookShift + offset * _pullBack;
    }

    float t = std::clamp(speed * Time::DeltaTime(), 0.f, 1.f);
    Vector3 p = self.Position();
    self.SetPosition(p + (goal - p) * t);
}

void CameraController::LookToward(Vector3 point) {
    if (!Math::IsFinite(point)) return;
    _lookPoint = point;
    _lookTimeLeft = tuning.landLook.lookTime;
}

void CameraController::SettleGoal(Vector3 shift, float pullBack) {
    const bool differs = std::abs(pullBack - _goalPullBack) > tuning.keepInView.pullBackBand ||
                         glm::length(shift - _goalShift) > tuning.keepInView.shiftBand;
    // Within the bands the framing stays; beyond them it moves only once the new one has held a while.
    if (!differs) {
        _unsettledTime = 0;
        return;
    }
    _unsettledTime += Time::DeltaTime();
    if (_unsettledTime < tuning.keepInView.settleTime) return;
    _goalShift = shift;
    _goalPullBack = pullBack;
    _unsettledTime = 0;
    ++_framingChanges;
}

void CameraController::FramingGoal(const Camera& camera, Vector3 followed, Vector3 offset,
                                   Quaternion rotation, Vector3& shift, float& pullBack) const {
    if (!KeepInView || !Math::IsFinite(*KeepInView) || !Math::IsFinite(followed)) return;
    const Vector3 point = *KeepInView;
    const KeepInViewTuning& limits = tuning.keepInView;
    const Vector3 toPoint = VectorExtentions::X0Z(point - followed);
    const float distance = glm::length(toPoint);
    // Full weight up to the near range, none beyond the far range, and a linear fade between.
    float weight = distance <= limits.nearRange ? 1.f
                   : distance >= limits.farRange
                       ? 0.f
                       : (limits.farRange - distance) / (limits.farRange - limits.nearRange);
    if (weight <= 0.f) return;

    const Vector3 fullShift = toPoint * (limits.blend * weight);
    auto fits = [&](Vector3 lookShift, float pull, bool withPoint) {
        Vector3 eye = followed + lookShift + offset * pull;
        return InView(camera, eye, rotation, followed, limits.margin) &&
               (!withPoint || InView(camera, eye, rotation, point, limits.margin));
    };

    // The smallest pull-back that shows both, or the largest allowed when none does.
    float pull = limits.maxPullBack;
    if (fits(fullShift, 1.f, true)) {
        pull = 1.f;
    } else if (fits(fullShift, limits.maxPullBack, true)) {
        float low = 1.f, high = limits.maxPullBack;
        for (int i = 0; i < SearchSteps; ++i) {
            float middle = (low + high) * 0.5f;
            (fits(fullShift, middle, true) ? high : low) = middle;
        }
        pull = high;
    }
    pull = 1.f + (pull - 1.f) * weight;

    // Never lose the player: shorten the look shift until the player is in view.
    float share = 1.f;
    if (!fits(fullShift, pull, false)) {
        float low = 0.f, high = 1.f;
        for (int i = 0; i < SearchSteps; ++i) {
            float middle = (low + high) * 0.5f;
            (fits(fullShift * middle, pull, false) ? low : high) = middle;
        }
        share = low;
    }
    shift = fullShift * share;
    pullBack = pull;
}

} // namespace Harvest
