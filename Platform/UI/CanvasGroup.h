// CanvasGroup: alpha, interactable and blocks-input switches shared by everything below its object.
// Nested groups multiply their alphas; any group that is not interactable or does not block input
// turns that off for its whole subtree.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Tween/TweenTargets.h"

namespace Platform {

class CanvasGroup : public Component, public IAlphaTweenTarget {
public:
    float Alpha() const { return _alpha; }
    /// Clamped to 0..1; NaN is ignored.
    void SetAlpha(float alpha);
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    Object& TweenOwner() override { return *this; }
    float TweenAlpha() const override { return _alpha; }
    void SetTweenAlpha(float alpha) override { SetAlpha(alpha); }

    float _alpha = 1.f;
};

} // namespace Platform
