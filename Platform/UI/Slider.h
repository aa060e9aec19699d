// Slider: a value between a minimum and a maximum shown by a fill rectangle.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace Platform {

class RectTransform;

class Slider : public Component {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    /// The fill rectangle whose right anchor follows the value.
    Ref<RectTransform> fillRect;

    float Value() const { return _value; }
    /// Clamped to minValue..maxValue; NaN is ignored.
    void SetValue(float value);
    /// The value mapped to 0..1.
    float NormalizedValue() const;

private:
    void UpdateFill();
    float _value = 0.f;
};

} // namespace Platform
