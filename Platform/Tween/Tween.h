// Tween: the one header of the tween service. Factories that start a tween of one property of one
// target from its value when the tween begins to `to` over `duration` seconds of game time, easing
// out-quadratically unless told otherwise, and return a handle to ease, delay, chain, kill or query it.
//
// Bad input never crashes: a missing target, a NaN or infinite duration or target value is refused with
// one log line and gives a handle to nothing. A zero or negative duration completes on the tween's first
// step, with the value at the target and the completion run once. Needs a TweenSystem installed in the
// engine. Depends on Core (Transform); materials, images, texts, canvas groups and sliders are reached
// through the interfaces of TweenTargets.h, which they implement.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/Tween/TweenTargets.h"

#include <span>
#include <string_view>

namespace Platform {

class Transform;
class Object;

class Tween {
public:
    // --- transforms ---
    /// World position to `to`.
    static TweenHandle Move(Transform& transform, Vector3 to, float duration);
    /// World height only; x and z stay free for anything else that moves the transform.
    static TweenHandle MoveY(Transform& transform, float to, float duration);
    /// Local position to `to`.
    static TweenHandle LocalMove(Transform& transform, Vector3 to, float duration);
    /// Local x only (a UI element sliding sideways).
    static TweenHandle LocalMoveX(Transform& transform, float to, float duration);
    /// Local scale to `to`.
    static TweenHandle Scale(Transform& transform, Vector3 to, float duration);
    /// Local scale to (to, to, to).
    static TweenHandle ScaleUniform(Transform& transform, float to, float duration);
    /// World rotation to `to`, turning the short way.
    static TweenHandle Rotate(Transform& transform, Quaternion to, float duration);
    /// Local rotation to `to`, turning the short way.
    static TweenHandle LocalRotate(Transform& transform, Quaternion to, float duration);
    /// World Euler angles (degrees) interpolated number by number from the current ones, so a turn can go
    /// the long way or beyond 360: from 0, to 180 and then to 360 about z makes one full turn.
    static TweenHandle RotateEuler(Transform& transform, Vector3 toDegrees, float duration);
    /// Local Euler angles (degrees), number by number, like RotateEuler.
    static TweenHandle LocalRotateEuler(Transform& transform, Vector3 toDegrees, float duration);
    /// World position along straight segments from where the transform stands through `points` in order,
    /// at constant speed over the total length. The points are copied. No points: the transform stays and
    /// the tween completes after `duration`.
    static TweenHandle Path(Transform& transform, std::span<const Vector3> points, float duration);

    // --- materials ---
    /// Colour of the renderer's own material `materialIndex`. An index beyond the renderer's materials is
    /// refused at the start; should the list shrink later, the tween runs on and writes nothing.
    static TweenHandle MaterialColor(IMaterialTweenTarget& renderer, std::size_t materialIndex, Color to,
                                     float duration);
    /// A named float property (such as "_Dissolve") of material `materialIndex`; 0 when never set.
    static TweenHandle MaterialFloat(IMaterialTweenTarget& renderer, std::size_t materialIndex,
                                     std::string_view name, float to, float duration);

    // --- user interface ---
    /// Colour of an image or text.
    static TweenHandle GraphicColor(IColorTweenTarget& graphic, Color to, float duration);
    /// Alpha of an image or text; r, g and b stay free.
    static TweenHandle GraphicAlpha(IColorTweenTarget& graphic, float to, float duration);
    /// Fill amount of an image (0..1).
    static TweenHandle ImageFill(IFillTweenTarget& image, float to, float duration);
    static TweenHandle CanvasGroupAlpha(IAlphaTweenTarget& group, float to, float duration);
    /// Slider value (not snapped to whole numbers); the slider clamps it to its range.
    static TweenHandle SliderValue(IValueTweenTarget& slider, float to, float duration);

    // --- anything ---
    /// Calls `setter` with values from `from` to `to`. With an `owner`, the tween ends silently when the
    /// owner is destroyed; without one it runs to its end.
    static TweenHandle Float(float from, float to, float duration, Function<void(float)> setter,
                             Object* owner = nullptr);

    // --- sequences ---
    /// A new, empty sequence; it plays once something is appended or inserted.
    static Sequence CreateSequence();

private:
    /// Starts a tween of `property` on `target` (what the property casts back, or nullptr) towards `to`,
    /// ending with `owner`; `slot` receives the new slot for the factories that set more than the target
    /// value. A handle to nothing when the input is refused.
    static TweenHandle Start(const char* what, const TweenProperty& property, void* target, Object* owner,
                             float duration, bool finite, Vector4 to, TweenSlot** slot = nullptr);
};

} // namespace Platform
