// DragTutorialHandler: teaches a new player the joystick. Until the farmer has run for a while (summed
// over every drag), a drawn hand shows the drag during play: before the first touch it strokes from a
// resting point on the screen; while a finger is down it strokes from under the joystick, the way the
// finger should go. Once learned it fades away and never comes back: the store remembers it. It only
// reads the input and the farmer; it changes nothing in play.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/Content/DragTutorialTuning.h"

namespace Harvest {

class DragTutorialHandler : public Platform::Component {
public:
    /// Placed at the stroke's start each frame, in screen pixels; fades the whole hand.
    Platform::Ref<Platform::CanvasGroup> hand;
    /// The hand's drawing, moved along the stroke by local position (canvas units).
    Platform::Ref<Platform::Transform> stroke;
    /// A ring where the stroke starts, shown while no finger is down.
    Platform::Ref<Platform::Image> touchMark;
    /// The joystick's rim: while it shows, the stroke starts under its centre.
    Platform::Ref<Platform::Image> joystick;
    DragTutorialTuning tuning;

    void Start() override;
    void Update() override;
    void OnSave() override;

    /// Whether the drag counts as learned (stored, or learned in this run).
    bool IsTaught() const { return _taught; }
    /// Seconds the farmer has run while the hand was teaching.
    float RunTime() const { return _runTime; }
    /// The hand's current opacity, 0 when it is not shown.
    float Opacity() const;

private:
    /// Whether play is on and the farmer is running.
    static bool IsPlaying();
    static bool IsFarmerRunning();
    /// Moves the hand to its place in the stroke at `_phase` and returns the stroke's own opacity.
    float PlaceStroke(Platform::Vector3 origin, bool touching);

    bool _taught = false;
    float _runTime = 0.f;
    /// Seconds into the current stroke and its pause.
    float _phase = 0.f;
    /// 1 while the hand teaches, easing to 0 while play is held and once the drag is learned.
    float _presence = 0.f;
    bool _wasTouching = false;
};

} // namespace Harvest
