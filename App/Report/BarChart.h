// BarChart: one horizontal bar per row as inline SVG (deaths per seed, say), with the value at the end
// of each bar and a scale below.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace HarvestReport {

struct Bar {
    std::string label;
    double value = 0;
    std::string colour;
};

struct BarChart {
    explicit BarChart(std::string xLabelText) : xLabel(std::move(xLabelText)) {}

    /// What the bars count, with its unit ("deaths").
    std::string xLabel;
    std::vector<Bar> bars;
    /// The values are whole numbers: no ticks between them.
    bool wholeNumbers = false;
    int width = 900;

    /// The chart as one <svg> element; its height grows with the bars.
    std::string Svg() const;
};

} // namespace HarvestReport
