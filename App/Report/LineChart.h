// LineChart: a chart of values over simulated minutes as inline SVG: lines (straight or in steps),
// shaded bands (a spread from low to high), and vertical markers for moments (a death, an upgrade),
// with gridlines, labelled axes and a legend. Points that are not finite are left out.
#pragma once

#include "App/Report/SvgParts.h"

#include <string>
#include <utility>
#include <vector>

namespace HarvestReport {

struct ChartPoint {
    /// Minutes.
    double x = 0;
    double y = 0;
};

struct ChartLine {
    std::string name;
    std::string colour;
    std::vector<ChartPoint> points;
    /// Holds each value until the next point (levels, counts that jump) instead of joining points.
    bool stepped = false;
    bool dashed = false;
};

/// A shaded area between `low` and `high` at each of `x` (minutes); the three lists have one length.
struct ChartBand {
    std::string name;
    std::string colour;
    std::vector<double> x;
    std::vector<double> low;
    std::vector<double> high;
};

struct ChartMarker {
    /// Minutes.
    double x = 0;
    std::string colour;
    /// Shown beside the marker when the chart has few markers, and in its tooltip.
    std::string label;
};

struct LineChart {
    LineChart(std::string yLabelText, double xEndMinutes)
        : yLabel(std::move(yLabelText)), xEnd(xEndMinutes) {}

    /// What the vertical axis counts, with its unit ("gold", "health points", "ms").
    std::string yLabel;
    /// The horizontal axis reaches at least this many minutes.
    double xEnd = 0;
    /// The vertical axis starts at zero (or below it for negative values).
    bool yFromZero = true;
    /// The values are whole numbers (levels, counts): no ticks between them.
    bool wholeNumbers = false;
    std::vector<ChartLine> lines;
    std::vector<ChartBand> bands;
    std::vector<ChartMarker> markers;
    /// Legend entries for the markers (lines and bands add their own).
    std::vector<LegendEntry> markerLegend;
    /// Draws the legend above the chart.
    bool legend = true;
    /// Writes each marker's label beside it where there is room (its tooltip has it in any case).
    bool labelMarkers = true;
    int width = 900;
    int height = 300;

    /// The chart as one <svg> element; an empty chart says "no data".
    std::string Svg() const;
};

} // namespace HarvestReport
