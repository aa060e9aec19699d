// Material: the colour and named float properties a renderer draws with. Every renderer owns its own
// material instances, so changing one plant's flash colour never changes another plant.
#pragma once

#include "Platform/Core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class BlendMode { Opaque, Transparent };

class Material {
public:
    Material() = default;
    explicit Material(Color color, BlendMode blend = BlendMode::Opaque) : _color(color), _blend(blend) {}

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// A named float property such as "_Dissolve"; `fallback` when never set.
    float GetFloat(std::string_view name, float fallback = 0.f) const;
    void SetFloat(std::string_view name, float value);
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }

private:
    struct Property {
        std::string name;
        float value;
    };
    Color _color{1, 1, 1, 1};
    BlendMode _blend = BlendMode::Opaque;
    std::vector<Property> _floats;
};

} // namespace Platform
