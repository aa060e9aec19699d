// Graphic, Image and Text: the visible UI elements. An image is a tinted sprite drawn in code (see
// SpriteNames in the desktop backend) with an optional horizontal or radial fill; a text is a label.
// A graphic is placed by the RectTransform of its object (one is added when it wakes without one).
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Tween/TweenTargets.h"

#include <string>

namespace Platform {

class Graphic : public Component, public IColorTweenTarget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Whether pointer hit-testing sees this element.
    bool raycastTarget = true;

    void Awake() override;

private:
    Object& TweenOwner() override { return *this; }
    Color TweenColor() const override { return _color; }
    void SetTweenColor(Color color) override { SetColor(color); }

    Color _color{1, 1, 1, 1};
};

enum class FillMethod { None, Horizontal, Radial360 };

class Image : public Graphic, public IFillTweenTarget {
public:
    /// Name of the code-drawn sprite ("" is a plain rectangle).
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    /// 0..1; only used with a fill method.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    /// Radial fill starts at the top and runs clockwise when true.
    bool fillClockwise = true;

private:
    Object& TweenOwner() override { return *this; }
    float TweenFill() const override { return _fillAmount; }
    void SetTweenFill(float amount) override { SetFillAmount(amount); }

    float _fillAmount = 1.f;
};

enum class TextAlignment { Left, Center, Right };

class Text : public Graphic {
public:
    std::string text;
    /// Glyph height in canvas reference units.
    float fontSize = 48.f;
    TextAlignment alignment = TextAlignment::Center;
    bool bold = false;
    /// Shrinks the glyphs, down to `minimumFitScale` of `fontSize`, until the wrapped text fits the rect.
    bool bestFit = false;
    float minimumFitScale = 0.5f;
};

} // namespace Platform
