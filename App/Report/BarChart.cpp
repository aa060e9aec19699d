/*
 * Draws the bars as one SVG string in a single pass. The bounds of the values give the axis scale,
 * the scale gives the bars' x coordinates, and the row index gives their y coordinates. Gridlines
 * are written before the bars because later SVG elements paint over earlier ones.
 */
#include "App/Report/BarChart.h"

#include "App/Report/ChartScale.h"
#include "App/Report/HtmlText.h"
#include "App/Report/SvgParts.h"

#include <algorithm>

namespace HarvestReport {

namespace {
constexpr double Left = 170, Right = 60, Top = 12, Bottom = 46, RowHeight = 26;
}

std::string BarChart::Svg() const {
    ValueBounds values;
    for (const Bar& bar : bars)
        values.Add(bar.value);
    AxisScale scale = AxisScale::Of(values, 5, true, wholeNumbers ? 1 : 0);
    double right = width - Right;
    // An empty chart keeps the height of one row, so that "no data" has room. Three bars give a
    // bottom of 12 + 26 * 3 = 90 and a height of 136.
    double bottom = Top + RowHeight * static_cast<double>(std::max<std::size_t>(bars.size(), 1));
    int height = static_cast<int>(bottom + Bottom);
    auto X = [&](double value) { return scale.ToPixel(value, Left, right); };

    std::string out;
    // Before :: the language skips functions when it looks up a name, so this Svg is not the
    // method being defined.
    Svg::Open(out, width, height, xLabel + " per row");
    for (int i = 0; i < scale.TickCount(); ++i) {
        double px = X(scale.Tick(i));
        Svg::Line(out, px, Top, px, bottom, i == 0 ? "axis" : "grid");
        Svg::Text(out, px, bottom + 18, Svg::TickLabel(scale.Tick(i), scale.step), "middle", "tick");
    }
    Svg::Text(out, (Left + right) / 2, bottom + 38, xLabel, "middle", "axis-label");
    if (bars.empty())
        Svg::Text(out, (Left + right) / 2, Top + RowHeight / 2 + 4, "no data", "middle", "empty");
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Bar& bar = bars[i];
        double y = Top + RowHeight * static_cast<double>(i);
        // Zero is inside the range because the scale was made with fromZero. A negative value ends
        // left of X(0), hence the min, max and abs below.
        double end = X(bar.value), start = X(0);
        Svg::Text(out, Left - 10, y + RowHeight / 2 + 4, bar.label, "end", "row-label");
        out += "<rect x=\"" + Svg::Px(std::min(start, end)) + "\" y=\"" + Svg::Px(y + 5) + "\" width=\"" +
               Svg::Px(std::abs(end - start)) + "\" height=\"" + Svg::Px(RowHeight - 10) +
               "\" rx=\"3\" fill=\"" + Svg::Colour(bar.colour) + "\"/>\n";
        Svg::Text(out, std::max(start, end) + 6, y + RowHeight / 2 + 4, FormatNumber(bar.value, 1), "start",
                  "mark-label");
    }
    Svg::Close(out);
    return out;
}

} // namespace HarvestReport
