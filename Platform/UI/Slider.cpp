#include "Platform/UI/Slider.h"

#include <cmath>

namespace Platform {

void Slider::SetValue(float value) {
    if (!std::isfinite(value)) return;
    float low = minValue < maxValue ? minValue : maxValue;
    float high = minValue < maxValue ? maxValue : minValue;
    _value = value < low ? low : (value > high ? high : value);
    UpdateFill();
}

float Slider::NormalizedValue() const {
    float range = maxValue - minValue;
    return range == 0.f ? 0.f : (_value - minValue) / range;
}

} // namespace Platform
