// Layers: the named physics and render layers, 0..31. The engine names its built-in layers ("Default",
// "TransparentFX", "Ignore Raycast", "Water", "UI"); a game names its own with Define.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Platform {

class Layers {
public:
    /// Layer number of a name; -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    /// Names a free layer (or returns the existing number of the name); -1 when all 32 are taken.
    static int Define(std::string_view name);
    /// Mask with the bits of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
};

} // namespace Platform
