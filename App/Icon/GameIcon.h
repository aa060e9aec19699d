// GameIcon: the game's icon, a crop block sprouting a wheat ear on a sunny field, drawn in code from
// flat low-poly shapes like the game's own meshes. One drawing gives the window's icon, the installed
// PNGs at the usual sizes and the scalable SVG, so they never drift apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace HarvestApp::GameIcon {

/// The side of the icon the window shows, in pixels.
constexpr int WindowSize = 64;

/// The icon as size x size RGBA pixels (straight alpha), top row first; empty for a size below 1 or
/// above 1024. Anti-aliased by sampling each pixel 4 x 4 times.
std::vector<std::uint8_t> Paint(int size);

/// The same drawing as a standalone SVG document.
std::string Svg();

} // namespace HarvestApp::GameIcon
