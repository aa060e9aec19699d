// TweenHandle: what the Tween factories return. A small value (slot and generation) that stays safe to
// use after its tween has ended: every call on a finished, killed or refused tween does nothing.
// Depends on Ease and Core's Function.
#pragma once

#include "Platform/Core/Function.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenSlot.h"

namespace Platform {

class TweenHandle {
public:
    /// A handle to nothing: every call does nothing and IsPlaying is false.
    TweenHandle() = default;

    /// Sets the easing curve (default out-quadratic); `flashes` is used by the flash curves.
    TweenHandle& SetEase(Ease ease, int flashes = 1);
    /// Seconds to wait before the tween begins; its start value is read when the wait ends. Ignored for a
    /// tween inside a sequence (its place in the sequence says when it begins). NaN or negative: no wait.
    TweenHandle& SetDelay(float seconds);
    /// Runs once when the tween reaches its target; never after Kill or when its target is destroyed.
    TweenHandle& OnComplete(Action action);
    /// Stops the tween where it is; its completion does not run.
    void Kill();
    /// True from creation until the tween completes, is killed or loses its target.
    bool IsPlaying() const;

private:
    friend class TweenSystem;
    friend class Sequence;
    friend class Tween;
    explicit TweenHandle(TweenId id) : _id(id) {}
    TweenId _id;
};

} // namespace Platform
