// Ease: the easing curves of tweens and sequences (Penner's formulas, plus bounce and flash).
// A curve maps normalised time 0..1 to progress; 0 gives the start and 1 the target. Depends on nothing.
#pragma once

namespace Platform {

/// Shapes of progress over time. `OutQuad` is what a tween uses when it names none.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InBounce,
    OutBounce,
    InOutBounce,
    /// Flickers between start and target `flashes` times at full strength.
    Flash,
    /// Flickers between start and target `flashes` times, each flash reaching further than the last.
    InFlash,
};

namespace Easing {

/// Progress of `ease` at normalised time `t` (clamped to 0..1). `flashes` is the flash count of the
/// flash curves (at least 1; an odd count ends on the target, an even one back at the start).
float Evaluate(Ease ease, float t, int flashes = 1);

} // namespace Easing
} // namespace Platform
