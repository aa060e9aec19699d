/*
 * Draws lines, bands and markers over a time axis in two phases. Svg first gathers the bounds of
 * everything to be drawn and fixes them in a Frame, then hands that Frame to the Draw functions,
 * which append to one string. The order of those calls is the stacking order: axes, bands, lines,
 * markers. Points skipped while drawing are skipped in the bounds as well, so they cannot stretch
 * an axis.
 */
#include "App/Report/LineChart.h"

#include "App/Report/ChartScale.h"
#include "App/Report/HtmlText.h"

#include <algorithm>
#include <cmath>

namespace HarvestReport {

namespace {

constexpr double Left = 70, Right = 20, Top = 34, Bottom = 46;
// Marker labels take the first of these rows below the top where they do not overlap a neighbour;
// a label that fits on none is left to the tooltip.
constexpr int MarkerLabelRows = 3;

bool Finite(ChartPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The plot area with its two scales, shared by all Draw functions so that their coordinates agree.
// Svg fills it by position, so the order of the fields matters.
struct Frame {
    AxisScale x, y;
    double left, right, top, bottom;
    double X(double value) const { return x.ToPixel(value, left, right); }
    // Bottom and top are passed in reverse because SVG's y grows downwards. At the default height
    // of 300, the value 5 on an axis from 0 to 10 lands at 144, halfway between 254 and 34.
    double Y(double value) const { return y.ToPixel(value, bottom, top); }
};

void DrawAxes(std::string& out, const Frame& f, const std::string& yLabel) {
    for (int i = 0; i < f.y.TickCount(); ++i) {
        double value = f.y.Tick(i), py = f.Y(value);
        // The solid line marks the lowest tick, which is not zero when there are negative values:
        // on an axis from -5 to 10 it sits at -5.
        Svg::Line(out, f.left, py, f.right, py, i == 0 ? "axis" : "grid");
        Svg::Text(out, f.left - 8, py + 4, Svg::TickLabel(value, f.y.step), "end", "tick");
    }
    for (int i = 0; i < f.x.TickCount(); ++i) {
        double value = f.x.Tick(i), px = f.X(value);
        Svg::Line(out, px, f.bottom, px, f.bottom + 5, "axis");
        Svg::Text(out, px, f.bottom + 18, Svg::TickLabel(value, f.x.step), "middle", "tick");
    }
    Svg::Line(out, f.left, f.top, f.left, f.bottom, "axis");
    Svg::Text(out, (f.left + f.right) / 2, f.bottom + 38, "simulated minutes", "middle", "axis-label");
    double midY = (f.top + f.bottom) / 2;
    Svg::Text(out, 16, midY, yLabel, "middle", "axis-label",
              "transform=\"rotate(-90 16 " + Svg::Px(midY) + ")\"");
}

void DrawBand(std::string& out, const Frame& f, const ChartBand& band) {
    // Counting to the shortest of the three lists keeps the index valid in each of them.
    std::size_t count = std::min({band.x.size(), band.low.size(), band.high.size()});
    std::string points;
    // The outline runs along the high values and then back along the low ones. Highs 3, 4 and lows
    // 1, 2 at x 0 and 10 give (0,3), (10,4), (10,2), (0,1). Both loops must skip the same points,
    // or the two edges would not match.
    for (std::size_t i = 0; i < count; ++i)
        if (std::isfinite(band.x[i]) && std::isfinite(band.high[i]) && std::isfinite(band.low[i]))
            points += Svg::Px(f.X(band.x[i])) + "," + Svg::Px(f.Y(band.high[i])) + " ";
    // The index is unsigned, so it is tested before it is decremented; this ends after 0 and does
    // nothing for a count of 0.
    for (std::size_t i = count; i-- > 0;)
        if (std::isfinite(band.x[i]) && std::isfinite(band.high[i]) && std::isfinite(band.low[i]))
            points += Svg::Px(f.X(band.x[i])) + "," + Svg::Px(f.Y(band.low[i])) + " ";
    if (points.empty()) return;
    out += "<polygon class=\"band\" fill=\"" + Svg::Colour(band.colour) + "\" points=\"" + points + "\"/>\n";
}

void DrawLine(std::string& out, const Frame& f, const ChartLine& line) {
    std::string points;
    double lastX = 0, lastY = 0;
    int count = 0;
    for (ChartPoint p : line.points) {
        // A skipped point leaves no gap: the line joins its neighbours directly.
        if (!Finite(p)) continue;
        ++count;
        double px = f.X(p.x), py = f.Y(p.y);
        // A step needs an extra corner at the new x and the old y, so lastY may change only after
        // this. Points (0,1) and (5,3) are drawn as (0,1), (5,1), (5,3).
        if (line.stepped && count > 1) points += Svg::Px(px) + "," + Svg::Px(lastY) + " ";
        points += Svg::Px(px) + "," + Svg::Px(py) + " ";
        lastX = px;
        lastY = py;
    }
    if (points.empty()) return;
    // A line of one point would not show: it becomes a dot.
    if (count == 1) {
        out += "<circle cx=\"" + Svg::Px(lastX) + "\" cy=\"" + Svg::Px(lastY) + "\" r=\"3\" fill=\"" +
               Svg::Colour(line.colour) + "\">";
        Svg::Title(out, line.name);
        out += "</circle>\n";
        return;
    }
    out += "<polyline class=\"series\" stroke=\"" + Svg::Colour(line.colour) + "\"" +
           (line.dashed ? " stroke-dasharray=\"6 4\"" : "") + " points=\"" + points + "\">";
    Svg::Title(out, line.name);
    out += "</polyline>\n";
}

void DrawMarkers(std::string& out, const Frame& f, const std::vector<ChartMarker>& markers, bool labelled) {
    // Right edge of the last label placed in each row; the start value lies far enough left to
    // mean a free row. As just one edge is kept per row, labels pack best when the markers come in
    // ascending x.
    double rowEnd[MarkerLabelRows];
    std::fill(std::begin(rowEnd), std::end(rowEnd), -1e9);
    for (const ChartMarker& marker : markers) {
        if (!std::isfinite(marker.x)) continue;
        double px = f.X(marker.x);
        std::string colour = Svg::Colour(marker.colour);
        out += "<g class=\"marker\"><line x1=\"" + Svg::Px(px) + "\" y1=\"" + Svg::Px(f.top) + "\" x2=\"" +
               Svg::Px(px) + "\" y2=\"" + Svg::Px(f.bottom) + "\" stroke=\"" + colour + "\"/><circle cx=\"" +
               Svg::Px(px) + "\" cy=\"" + Svg::Px(f.top) + "\" r=\"4\" fill=\"" + colour + "\"/>";
        // Markers are in minutes, but FormatMinutes takes seconds.
        Svg::Title(out, marker.label + " at " + FormatMinutes(marker.x * 60));
        out += "</g>\n";
        // The marker and its tooltip are complete at this point, so leaving out the label loses no
        // information.
        if (!labelled || marker.label.empty()) continue;
        // An estimate by bytes, as no font can be measured here; a multi-byte character counts as
        // wider than it is, which errs towards more space.
        double width = 6.2 * static_cast<double>(marker.label.size());
        // A label that would cross the right edge goes to the left of its marker. With the edge at
        // 880, ten letters at 820 would reach 887, so they run from 753 to 815 instead.
        bool endAnchored = px + 5 + width > f.right;
        double start = endAnchored ? px - 5 - width : px + 5;
        for (int row = 0; row < MarkerLabelRows; ++row) {
            // Labels in a row keep 6 pixels apart. Seven letters at marker 100 span 105 to 148.4,
            // so a label for a marker at 120, starting at 125, moves to the second row.
            if (start < rowEnd[row] + 6) continue;
            rowEnd[row] = start + width;
            Svg::Text(out, endAnchored ? px - 5 : px + 5, f.top + 14 + 13 * row, marker.label,
                      endAnchored ? "end" : "start", "marker-label");
            break;
        }
    }
}

} // namespace

std::string LineChart::Svg() const {
    ValueBounds xs, ys;
    // Zero and xEnd count even without data, so charts with the same xEnd share a time axis unless
    // a point or marker lies beyond it.
    xs.Add(0);
    xs.Add(xEnd);
    bool hasData = false;
    for (const ChartLine& line : lines)
        for (ChartPoint p : line.points)
            if (Finite(p)) {
                xs.Add(p.x);
                ys.Add(p.y);
                hasData = true;
            }
    for (const ChartBand& band : bands) {
        std::size_t count = std::min({band.x.size(), band.low.size(), band.high.size()});
        for (std::size_t i = 0; i < count; ++i)
            if (std::isfinite(band.x[i]) && std::isfinite(band.low[i]) && std::isfinite(band.high[i])) {
                xs.Add(band.x[i]);
                ys.Add(band.low[i]);
                ys.Add(band.high[i]);
                hasData = true;
            }
    }
    // Markers widen the time axis but do not set hasData, so a chart with nothing but markers
    // still says "no data".
    for (const ChartMarker& marker : markers)
        xs.Add(marker.x);

    // The bounds must be complete by now. An xEnd of 45 with 10 ticks gives a raw step of 4.5,
    // rounded to 5, and so ticks from 0 to 45.
    Frame f{AxisScale::Of(xs, 10),
            AxisScale::Of(ys, 5, yFromZero, wholeNumbers ? 1 : 0),
            Left,
            width - Right,
            Top,
            height - Bottom};
    std::string out;
    Svg::Open(out, width, height, yLabel + " over simulated minutes");
    DrawAxes(out, f, yLabel);
    for (const ChartBand& band : bands)
        DrawBand(out, f, band);
    for (const ChartLine& line : lines)
        DrawLine(out, f, line);
    DrawMarkers(out, f, markers, labelMarkers);
    if (!hasData)
        Svg::Text(out, (f.left + f.right) / 2, (f.top + f.bottom) / 2, "no data", "middle", "empty");

    // Entries follow the drawing order: bands, lines, then the caller's marker entries. The legend
    // is placed at 18, within the 34 pixels kept free above the plot.
    std::vector<LegendEntry> entries;
    for (const ChartBand& band : bands)
        entries.push_back({band.name, band.colour, false, false, true});
    for (const ChartLine& line : lines)
        entries.push_back({line.name, line.colour, line.dashed});
    entries.insert(entries.end(), markerLegend.begin(), markerLegend.end());
    if (this->legend) Svg::Legend(out, entries, f.right, 18);
    Svg::Close(out);
    return out;
}

} // namespace HarvestReport
