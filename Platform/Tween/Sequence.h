// Sequence: a timeline of tweens. Appended tweens play one after another; inserted ones at a given
// time. The sequence has its own easing over its normalised time (default linear, so its parts keep
// their timing) and its own completion.
//
// Life of a sequence: it plays as soon as it holds something and ends when its time runs out or it is
// killed. Appending to (or inserting into) a sequence that has ended, been killed, or was never made
// starts a fresh one with just the new content, with default settings, and rebinds this handle to it.
// So a sequence made empty at scene start can be appended to on every visit of an area, killed when the
// player leaves, and appended to again. A part whose target is destroyed drops out silently; the rest
// of the sequence plays on and completes. Depends on TweenHandle.
#pragma once

#include "Platform/Tween/TweenHandle.h"

namespace Platform {

class Sequence {
public:
    /// Unbound: the first Append or Insert makes the sequence.
    Sequence() = default;

    /// Puts `tween` at the current end of the sequence. The tween leaves independent play and begins,
    /// reading its start value, when the sequence reaches it. A tween already in a sequence is refused.
    Sequence& Append(TweenHandle tween);
    /// Puts `tween` at `seconds` from the sequence's start (0 runs it alongside the first part).
    Sequence& Insert(float seconds, TweenHandle tween);
    /// Adds a pause of `seconds` at the end.
    Sequence& AppendInterval(float seconds);
    /// Easing of the whole sequence's time (default linear).
    Sequence& SetEase(Ease ease, int flashes = 1);
    /// Runs once when the sequence's time runs out; never after Kill.
    Sequence& OnComplete(Action action);
    /// Stops the sequence and its tweens where they are; no completion runs.
    void Kill();
    /// True while the sequence holds something and has not ended.
    bool IsPlaying() const;
    /// Total length in seconds (0 once it has ended).
    float Duration() const;

private:
    friend class TweenSystem;
    friend class Tween;
    explicit Sequence(TweenId id) : _id(id) {}
    TweenId _id;
};

} // namespace Platform
