// IconShapes: the icon's drawing as data: flat-coloured polygons, painted in order over one another
// and cut to the frame's rounded square, on a canvas of IconCanvas units a side.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace HarvestApp::GameIcon {

constexpr float IconCanvas = 256.f;

struct IconPoint {
    float x = 0, y = 0;
};

struct IconShape {
    std::vector<IconPoint> points;
    std::array<std::uint8_t, 4> rgba{};
};

struct IconDrawing {
    /// Nothing outside this polygon is drawn.
    std::vector<IconPoint> frame;
    /// Back to front.
    std::vector<IconShape> shapes;
};

/// The game's icon (built once).
const IconDrawing& Drawing();

/// Whether the point lies inside the polygon (even-odd rule).
bool Contains(const std::vector<IconPoint>& polygon, IconPoint point);

} // namespace HarvestApp::GameIcon
