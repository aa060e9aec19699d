// TimelineChart: moments on rows over simulated minutes as inline SVG, e.g. when each land opened:
// one row per land, a dot per run (with the time beside it when there is a single run, a bar over the
// spread when there are several) and a note such as "not opened" at the end of the row.
#pragma once

#include "App/Report/SvgParts.h"

#include <string>
#include <vector>

namespace HarvestReport {

struct TimelineMark {
    /// Minutes.
    double x = 0;
    std::string colour;
    /// Tooltip text.
    std::string label;
};

struct TimelineRow {
    std::string label;
    std::vector<TimelineMark> marks;
    /// Shown at the row's right end ("not opened", "2 of 5 runs").
    std::string note;
};

struct TimelineChart {
    /// The horizontal axis reaches at least this many minutes.
    double xEnd = 0;
    std::vector<TimelineRow> rows;
    std::vector<LegendEntry> legend;
    int width = 900;

    /// The chart as one <svg> element; its height grows with the rows.
    std::string Svg() const;
};

} // namespace HarvestReport
