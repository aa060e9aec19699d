// The slider tween lives apart from the other factories so that only code that tweens a slider links
// the slider.
#include "Platform/Tween/Tween.h"
#include "Platform/UI/Slider.h"

#include <cmath>

namespace Platform {

namespace {
const TweenProperty SliderValueProperty{
    [](TweenSlot& s) { s.from.x = s.Target<Slider>().Value(); },
    [](TweenSlot& s, float t) { s.Target<Slider>().SetValue(s.from.x + (s.to.x - s.from.x) * t); }};
} // namespace

TweenHandle Tween::SliderValue(Slider& slider, float to, float duration) {
    return Start("SliderValue", SliderValueProperty, &slider, duration, std::isfinite(to), {to, 0, 0, 0});
}

} // namespace Platform
