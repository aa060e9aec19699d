// TimelineChart: moments on rows over simulated minutes as inline SVG, e.g. when each land opened:
// one row per land, and in it one lane per run, so runs that did the same at nearly the same time stay
// apart. A single mark gets its time written beside it, several get a band over their spread, and a
// note such as "not opened" can end the row.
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
    /// Which lane of the row it sits in (0 to lanes - 1), e.g. the run's index.
    int lane = 0;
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
    /// Lanes per row (one per run).
    int lanes = 1;
    std::vector<TimelineRow> rows;
    std::vector<LegendEntry> legend;
    int width = 900;

    /// The chart as one <svg> element; its height grows with the rows and lanes.
    std::string Svg() const;
};

} // namespace HarvestReport
