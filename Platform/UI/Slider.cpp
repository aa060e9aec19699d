/*
 * Stores a slider's value and turns it into the fill's right anchor; the limits are applied on
 * every read, so changing them needs no new SetValue.
 */
#include "Platform/UI/Slider.h"

#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float Slider::Value() const {
    // Sorting the limits keeps std::clamp defined when minValue exceeds maxValue.
    float low = std::min(minValue, maxValue);
    float high = std::max(minValue, maxValue);
    if (!std::isfinite(low) || !std::isfinite(high)) return _value;
    return std::clamp(_value, low, high);
}

void Slider::SetValue(float value) {
    if (!std::isfinite(value)) return;
    _value = value;
    _value = Value();
    UpdateFill();
}

float Slider::NormalizedValue() const {
    // Reversed limits work too: minimum 10, maximum 0 and value 7.5 give -2.5 / -10 = 0.25.
    float range = maxValue - minValue;
    if (range == 0.f || !std::isfinite(range)) return 0.f;
    return Math::Clamp01((Value() - minValue) / range);
}

void Slider::UpdateFill() {
    RectTransform* fill = fillRect.Get();
    if (!fill) return;
    float amount = NormalizedValue();
    Vector2 low = fill->AnchorMin();
    Vector2 high = fill->AnchorMax();
    if (low.x != 0.f) fill->SetAnchorMin({0.f, low.y});
    if (high.x != amount) fill->SetAnchorMax({amount, high.y});
}

} // namespace Platform
