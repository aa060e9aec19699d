// CanvasGroup: alpha, interactable and blocks-input switches shared by everything below its object.
// Nested groups multiply their alphas; any group that is not interactable or does not block input
// turns that off for its whole subtree.
#pragma once

#include "Platform/Core/Component.h"

namespace Platform {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    /// Clamped to 0..1; NaN is ignored.
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float _alpha = 1.f;
};

} // namespace Platform
