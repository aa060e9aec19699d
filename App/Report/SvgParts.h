// SvgParts: the pieces every report chart is drawn from: coordinates, text, lines and the legend, with
// every text escaped on the way in. Appends to one string so a chart is built without copies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace HarvestReport {

/// One entry of a chart's legend: a colour swatch and its name; `dashed` draws the swatch as a dashed
/// line, `dot` as a dot, `area` as a shaded box.
struct LegendEntry {
    std::string name;
    std::string colour;
    bool dashed = false;
    bool dot = false;
    bool area = false;
};

namespace Svg {

/// A pixel coordinate with one decimal; 0 when it is not finite.
std::string Px(double value);
/// "<svg ...>" opening a chart of this size with a readable description for screen readers.
void Open(std::string& out, int width, int height, std::string_view description);
void Close(std::string& out);
/// A text element; `anchor` is start, middle or end, `extra` further (trusted) attributes.
void Text(std::string& out, double x, double y, std::string_view text, std::string_view anchor = "start",
          std::string_view cssClass = "label", std::string_view extra = "");
void Line(std::string& out, double x1, double y1, double x2, double y2, std::string_view cssClass);
/// A tooltip for the element it is put inside.
void Title(std::string& out, std::string_view text);
/// The legend, in one row ending at `right`, at height `y`; nothing when `entries` is empty.
void Legend(std::string& out, const std::vector<LegendEntry>& entries, double right, double y);
/// A colour fit for an attribute: #rgb or #rrggbb as given, anything else becomes grey.
std::string Colour(std::string_view colour);
/// Tick text: whole numbers up to 9999 as they are, larger ones as 12.5k or 1.2M, fractions with as many
/// decimals as the step between ticks needs.
std::string TickLabel(double value, double step);

} // namespace Svg

} // namespace HarvestReport
