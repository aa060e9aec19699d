/*
 * Holds the icon's geometry and the point test used to rasterise it. Build assembles the frame and
 * the coloured polygons once, Drawing hands out that single result, and Contains works on any of
 * its polygons. The y axis points down, so larger y values lie lower in the picture.
 */
#include "App/Icon/IconShapes.h"

#include <cmath>
#include <numbers>

namespace HarvestApp::GameIcon {

namespace {

// Each cast keeps the lowest 8 bits after the shift, so 0x8ed1f2 splits into 0x8e, 0xd1 and 0xf2;
// alpha is fixed at opaque.
constexpr std::array<std::uint8_t, 4> Hex(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

// A square with rounded corners, each corner an arc of a few straight steps.
std::vector<IconPoint> RoundedSquare(float from, float to, float radius) {
    constexpr int Steps = 8;
    // The centres go from top right over bottom right and bottom left to top left. This order must
    // match the angles below, or the outline would cross itself.
    const IconPoint centres[4] = {{to - radius, from + radius},
                                  {to - radius, to - radius},
                                  {from + radius, to - radius},
                                  {from + radius, from + radius}};
    std::vector<IconPoint> points;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= Steps; ++step) {
            // Corner 0 sweeps from -90 to 0 degrees and each further one a quarter turn on. For
            // (8, 248, 44) the first arc runs from (204, 8) to (248, 52). Both ends are included,
            // so the straight sides arise between neighbouring arcs.
            const double angle = std::numbers::pi / 2 * (corner - 1 + static_cast<double>(step) / Steps);
            points.push_back({centres[corner].x + radius * static_cast<float>(std::cos(angle)),
                              centres[corner].y + radius * static_cast<float>(std::sin(angle))});
        }
    return points;
}

// The first corner lies to the right of the centre; 12 sides put the corners 30 degrees apart.
std::vector<IconPoint> Circle(IconPoint centre, float radius, int sides) {
    std::vector<IconPoint> points;
    for (int side = 0; side < sides; ++side) {
        const double angle = 2 * std::numbers::pi * side / sides;
        points.push_back({centre.x + radius * static_cast<float>(std::cos(angle)),
                          centre.y + radius * static_cast<float>(std::sin(angle))});
    }
    return points;
}

IconDrawing Build() {
    IconDrawing drawing;
    drawing.frame = RoundedSquare(8, 248, 44);
    // The order matters, as later shapes cover earlier ones: the shade must follow the ear it
    // darkens. The first polygon fills the whole canvas, so a sample inside the frame always finds
    // a colour.
    drawing.shapes = {
        {{{0, 0}, {256, 0}, {256, 256}, {0, 256}}, Hex(0x8ed1f2)}, // sky
        {Circle({188, 62}, 26, 12), Hex(0xffe27a)},                // sun
        {{{0, 150}, {60, 128}, {130, 142}, {200, 120}, {256, 132}, {256, 256}, {0, 256}},
         Hex(0x7ccc5a)},                                                                     // hills
        {{{0, 198}, {256, 182}, {256, 256}, {0, 256}}, Hex(0x5aae3e)},                       // field
        {{{128, 100}, {190, 128}, {128, 156}, {66, 128}}, Hex(0xf6cf4f)},                    // block top
        {{{66, 128}, {128, 156}, {128, 220}, {66, 192}}, Hex(0xe2a93a)},                     // block left
        {{{128, 156}, {190, 128}, {190, 192}, {128, 220}}, Hex(0xc8892a)},                   // block right
        {{{124, 128}, {132, 128}, {132, 74}, {124, 74}}, Hex(0x3f8f2f)},                     // stem
        {{{128, 118}, {94, 96}, {96, 82}, {128, 104}}, Hex(0x4fa83a)},                       // left leaf
        {{{128, 108}, {158, 80}, {164, 92}, {128, 120}}, Hex(0x4fa83a)},                     // right leaf
        {{{128, 34}, {140, 50}, {139, 70}, {128, 80}, {117, 70}, {116, 50}}, Hex(0xf2c14b)}, // wheat ear
        {{{128, 34}, {140, 50}, {139, 70}, {128, 80}}, Hex(0xd9a431)},                       // its shade
    };
    return drawing;
}

} // namespace

const IconDrawing& Drawing() {
    // Built on the first call, which the language makes thread-safe, and kept until the program
    // ends, so callers may hold the reference.
    static const IconDrawing drawing = Build();
    return drawing;
}

// Counts the edges crossed by a ray going right from the point; an odd number means inside. In the
// sky square the point (10, 10) crosses only the edge at x = 256. An empty polygon contains
// nothing.
bool Contains(const std::vector<IconPoint>& polygon, IconPoint point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const IconPoint a = polygon[i], b = polygon[j];
        // Comparing both ends in the same way counts a corner shared by two edges properly and
        // skips level edges, so b.y - a.y is never zero in the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace HarvestApp::GameIcon
