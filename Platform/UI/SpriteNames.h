// SpriteNames: the sprites an Image can name, which the renderer draws in code, so that content naming
// a sprite can be checked when it is read. "" or any other name draws a plain rectangle.
#pragma once

#include <array>
#include <string_view>

namespace Platform {

/// Every sprite the renderer draws, in the renderer's own order.
inline constexpr std::array<std::string_view, 19> SpriteNames = {
    "Rounded", "Pill",  "Circle",   "Ring",      "Heart", "Coin", "Star",     "Check", "Cross", "Arrow",
    "Smiley",  "Frown", "Quadrant", "Vibration", "Lock",  "Glow", "Crescent", "Drop",  "Shoe"};

/// Whether the renderer draws a sprite of that name.
constexpr bool IsSpriteName(std::string_view name) {
    for (std::string_view known : SpriteNames)
        if (known == name) return true;
    return false;
}

} // namespace Platform
