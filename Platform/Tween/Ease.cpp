/*
 * Turns normalised time into progress with pure functions that keep no state. Evaluate first
 * brings the time and flash count into range, then picks the curve; the helpers rely on that and
 * do no clamping themselves. In-out shapes fit an in curve into the first half and an out curve
 * into the second.
 */
#include "Platform/Tween/Ease.h"

#include <cmath>

namespace Platform::Easing {

namespace {

float OutBounce(float t) {
    // n is d squared, which makes neighbouring arcs meet at 1: at t = 1/d the first gives n/d² =
    // 1, and the second gives 0.25 + 0.75 = 1.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.f - OutBounce(1.f - t);
}

float Power(float t, int p) {
    float result = t;
    for (int i = 1; i < p; ++i)
        result *= t;
    return result;
}

// Power curves: in is t^p, out mirrors it, in-out joins the two halves at 0.5.
float In(float t, int p) {
    return Power(t, p);
}
float Out(float t, int p) {
    return 1.f - Power(1.f - t, p);
}
// The factor 2^(p-1) brings the first half to 0.5 at the join: for p = 3, 4 * 0.125 = 0.5.
float InOut(float t, int p) {
    return t < 0.5f ? Power(2.f, p - 1) * Power(t, p) : 1.f - Power(-2.f * t + 2.f, p) / 2.f;
}

// A triangle wave that goes start -> target -> start ... in `flashes` half-trips.
float Triangle(float t, int flashes) {
    float phase = t * static_cast<float>(flashes);
    float trip = std::floor(phase);
    float within = phase - trip;
    // At the end the last trip counts as complete: 3 flashes give trip 2, outward, result 1; 2
    // flashes give trip 1, returning, result 0.
    if (t >= 1.f) {
        trip = static_cast<float>(flashes - 1);
        within = 1.f;
    }
    bool outward = static_cast<int>(trip) % 2 == 0;
    return outward ? within : 1.f - within;
}

} // namespace

float Evaluate(Ease ease, float t, int flashes) {
    if (!(t > 0.f)) return 0.f; // also catches NaN
    if (t >= 1.f) t = 1.f;
    if (flashes < 1) flashes = 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return In(t, 2);
    case Ease::OutQuad:
        return Out(t, 2);
    case Ease::InOutQuad:
        return InOut(t, 2);
    case Ease::InCubic:
        return In(t, 3);
    case Ease::OutCubic:
        return Out(t, 3);
    case Ease::InOutCubic:
        return InOut(t, 3);
    case Ease::InQuart:
        return In(t, 4);
    case Ease::OutQuart:
        return Out(t, 4);
    case Ease::InOutQuart:
        return InOut(t, 4);
    case Ease::InQuint:
        return In(t, 5);
    case Ease::OutQuint:
        return Out(t, 5);
    case Ease::InOutQuint:
        return InOut(t, 5);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? InBounce(2.f * t) / 2.f : 0.5f + OutBounce(2.f * t - 1.f) / 2.f;
    case Ease::Flash:
        return Triangle(t, flashes);
    case Ease::InFlash:
        // Scaling by time makes the peaks grow: with 3 flashes they are 1/3 at t = 1/3 and 1 at t
        // = 1.
        return Triangle(t, flashes) * t;
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

} // namespace Platform::Easing
