// Slider: a value between a minimum and a maximum shown by a fill rectangle whose right anchor follows
// the value (left to right); tweens play its value. Depends on Core, RectTransform and the tween targets.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Tween/TweenTargets.h"

namespace Platform {

class RectTransform;

class Slider : public Component, public IValueTweenTarget {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    /// The fill rectangle whose right anchor follows the value.
    Ref<RectTransform> fillRect;

    /// The value, clamped to the current range (so a lowered maximum caps it at once).
    float Value() const;
    /// Clamped to minValue..maxValue; NaN is ignored. Places the fill at once.
    void SetValue(float value);
    /// The value mapped to 0..1; 0 for an empty range.
    float NormalizedValue() const;
    /// Sets the fill rectangle's horizontal anchors to 0..NormalizedValue. SetValue and the UI layout
    /// pass call it, so a change of minValue or maxValue shows by the next frame.
    void UpdateFill();

private:
    Object& TweenOwner() override { return *this; }
    float TweenValue() const override { return Value(); }
    void SetTweenValue(float value) override { SetValue(value); }

    float _value = 0.f;
};

} // namespace Platform
