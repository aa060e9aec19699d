/*
 * Writes the shared icon drawing as SVG text, one polygon element per shape in stored order, since
 * SVG also paints later elements over earlier ones. The frame becomes a clip path around the whole
 * group, and because the view box has the canvas's 256 units, coordinates are written unscaled.
 */
#include "App/Icon/GameIcon.h"
#include "App/Icon/IconShapes.h"

#include <cstdio>

namespace HarvestApp::GameIcon {

namespace {
std::string Points(const std::vector<IconPoint>& points) {
    std::string text;
    char number[48];
    for (const IconPoint& point : points) {
        // The separating space comes before each point but the first, giving "8.00,52.00
        // 9.50,40.00" without a trailing one.
        std::snprintf(number, sizeof number, "%s%.2f,%.2f", text.empty() ? "" : " ", point.x, point.y);
        text += number;
    }
    return text;
}

// Alpha is left out, so a shape comes out opaque: {142, 209, 242, 255} becomes "#8ed1f2".
std::string Fill(const std::array<std::uint8_t, 4>& rgba) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgba[0], rgba[1], rgba[2]);
    return text;
}
} // namespace

std::string Svg() {
    const IconDrawing& drawing = Drawing();
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 256 256\">\n"
                      "  <title>Harvest</title>\n"
                      "  <defs><clipPath id=\"frame\"><polygon points=\"";
    svg += Points(drawing.frame);
    svg += "\"/></clipPath></defs>\n  <g clip-path=\"url(#frame)\">\n";
    for (const IconShape& shape : drawing.shapes) {
        svg += "    <polygon points=\"";
        svg += Points(shape.points);
        svg += "\" fill=\"";
        svg += Fill(shape.rgba);
        svg += "\"/>\n";
    }
    svg += "  </g>\n</svg>\n";
    return svg;
}

} // namespace HarvestApp::GameIcon
