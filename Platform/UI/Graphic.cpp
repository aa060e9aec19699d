/*
 * Gives a waking graphic its RectTransform and clamps an image's fill to 0..1, ignoring non-finite
 * amounts.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/RectTransform.h"

#include <cmath>

namespace Platform {

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

void Image::SetFillAmount(float amount) {
    if (!std::isfinite(amount)) return;
    _fillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount);
}

} // namespace Platform
