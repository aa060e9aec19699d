// TweenTargets: the small interfaces tweens play on. The classes a tween animates (images, texts,
// canvas groups, sliders, mesh renderers) implement them where they are defined, so the tween library
// knows none of those classes. Each interface names the object whose destruction ends its tweens.
// Depends on Core (Object, Math).
#pragma once

#include "Platform/Core/Math.h"

#include <cstddef>
#include <string_view>

namespace Platform {

class Object;

/// A colour with its alpha: the tint of an image or a text.
class IColorTweenTarget {
public:
    /// The object whose destruction ends the tween; its name is given when a tween is refused.
    virtual Object& TweenOwner() = 0;
    virtual Color TweenColor() const = 0;
    virtual void SetTweenColor(Color color) = 0;

protected:
    ~IColorTweenTarget() = default;
};

/// An image's fill amount (0..1).
class IFillTweenTarget {
public:
    virtual Object& TweenOwner() = 0;
    virtual float TweenFill() const = 0;
    virtual void SetTweenFill(float amount) = 0;

protected:
    ~IFillTweenTarget() = default;
};

/// A canvas group's alpha (0..1).
class IAlphaTweenTarget {
public:
    virtual Object& TweenOwner() = 0;
    virtual float TweenAlpha() const = 0;
    virtual void SetTweenAlpha(float alpha) = 0;

protected:
    ~IAlphaTweenTarget() = default;
};

/// A slider's value, clamped by the slider to its range.
class IValueTweenTarget {
public:
    virtual Object& TweenOwner() = 0;
    virtual float TweenValue() const = 0;
    virtual void SetTweenValue(float value) = 0;

protected:
    ~IValueTweenTarget() = default;
};

/// A list of materials, each with a colour and named float properties: a mesh renderer's own ones.
class IMaterialTweenTarget {
public:
    virtual Object& TweenOwner() = 0;
    virtual std::size_t TweenMaterialCount() const = 0;
    /// The colour of material `index`, which is below TweenMaterialCount().
    virtual Color TweenMaterialColor(std::size_t index) const = 0;
    virtual void SetTweenMaterialColor(std::size_t index, Color color) = 0;
    /// Float property `name` of material `index`; 0 when never set.
    virtual float TweenMaterialFloat(std::size_t index, std::string_view name) const = 0;
    virtual void SetTweenMaterialFloat(std::size_t index, std::string_view name, float value) = 0;

protected:
    ~IMaterialTweenTarget() = default;
};

} // namespace Platform
