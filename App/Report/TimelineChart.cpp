/*
 * Draws the timeline as one SVG string in a single pass. It first fixes the time scale and the row
 * height, from which the chart's total height follows, because the opening tag needs that height.
 * Then it paints from back to front: striped rows, grid and axis, each row's band, marks and
 * texts, and the legend last. Marks are placed by minutes across and by lane within their row.
 */
#include "App/Report/TimelineChart.h"

#include "App/Report/ChartScale.h"
#include "App/Report/HtmlText.h"

#include <algorithm>
#include <cmath>

namespace HarvestReport {

namespace {
// Pixels: the four margins, the least height of a row, and the distance between neighbouring
// lanes.
constexpr double Left = 170, Right = 110, Top = 34, Bottom = 46, SingleRow = 28, Lane = 11;
// Beyond this many lanes the rows would grow too tall: lanes then share space and marks may overlap.
constexpr int MostLanes = 12;
// Row labels longer than this are cut, so they stay inside the label column.
constexpr std::size_t LongestLabel = 22;

std::string Shortened(const std::string& label) {
    if (label.size() <= LongestLabel) return label;
    // Leaves room for the ellipsis: a 30-letter ASCII label keeps its first 21 letters.
    std::size_t cut = LongestLabel - 1;
    // Never cut inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(label[cut]) & 0xC0) == 0x80)
        --cut;
    return label.substr(0, cut) + "\u2026";
}
} // namespace

std::string TimelineChart::Svg() const {
    ValueBounds xs;
    // The axis covers zero, the requested end and any mark that lies beyond it.
    xs.Add(0);
    xs.Add(xEnd);
    for (const TimelineRow& row : rows)
        for (const TimelineMark& mark : row.marks)
            xs.Add(mark.x);
    AxisScale scale = AxisScale::Of(xs, 10);
    int laneCount = std::clamp(lanes, 1, MostLanes);
    // One lane needs only 21 px and gets the minimum of 28; five lanes get 5 * 11 + 10 = 65.
    double rowHeight = std::max(SingleRow, Lane * laneCount + 10);
    double right = width - Right;
    // An empty chart still gets the height of one row, which is where "no data" is written.
    double bottom = Top + rowHeight * static_cast<double>(std::max<std::size_t>(rows.size(), 1));
    int height = static_cast<int>(bottom + Bottom);
    auto X = [&](double minutes) { return scale.ToPixel(minutes, Left, right); };

    std::string out;
    Svg::Open(out, width, height, "timeline over simulated minutes");
    for (std::size_t r = 0; r < rows.size(); r += 2)
        out += "<rect class=\"row\" x=\"" + Svg::Px(Left) + "\" y=\"" + Svg::Px(Top + rowHeight * r) +
               "\" width=\"" + Svg::Px(right - Left) + "\" height=\"" + Svg::Px(rowHeight) + "\"/>\n";
    for (int i = 0; i < scale.TickCount(); ++i) {
        double px = X(scale.Tick(i));
        Svg::Line(out, px, Top, px, bottom, i == 0 ? "axis" : "grid");
        Svg::Text(out, px, bottom + 18, Svg::TickLabel(scale.Tick(i), scale.step), "middle", "tick");
    }
    Svg::Line(out, Left, bottom, right, bottom, "axis");
    Svg::Text(out, (Left + right) / 2, bottom + 38, "simulated minutes", "middle", "axis-label");
    if (rows.empty())
        Svg::Text(out, (Left + right) / 2, Top + rowHeight / 2 + 4, "no data", "middle", "empty");

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TimelineRow& row = rows[r];
        double top = Top + rowHeight * static_cast<double>(r), middle = top + rowHeight / 2;
        auto laneY = [&](int lane) {
            // Centres the lanes on the row: three lanes sit at middle - 11, middle and middle +
            // 11. Lane 12 wraps round to lane 0, and a lane outside the row is clamped to its
            // nearest edge.
            double lanesHeight = Lane * (laneCount - 1);
            return middle - lanesHeight / 2 + Lane * std::clamp(lane % MostLanes, 0, laneCount - 1);
        };
        Svg::Text(out, Left - 10, middle + 4, Shortened(row.label), "end", "row-label");
        ValueBounds spread;
        for (const TimelineMark& mark : row.marks)
            spread.Add(mark.x);
        // Drawn before the marks so they stay visible on top; the 6 px added on both sides keep
        // the outermost circles inside the band.
        if (!spread.Empty() && row.marks.size() > 1)
            out += "<rect class=\"spread\" x=\"" + Svg::Px(X(spread.Low()) - 6) + "\" y=\"" +
                   Svg::Px(top + 3) + "\" width=\"" + Svg::Px(X(spread.High()) - X(spread.Low()) + 12) +
                   "\" height=\"" + Svg::Px(rowHeight - 6) + "\" rx=\"6\"/>\n";
        for (const TimelineMark& mark : row.marks) {
            if (!std::isfinite(mark.x)) continue;
            out += "<circle class=\"mark\" cx=\"" + Svg::Px(X(mark.x)) + "\" cy=\"" +
                   Svg::Px(laneY(mark.lane)) + "\" r=\"" + (laneCount > 1 ? "5" : "6") + "\" fill=\"" +
                   Svg::Colour(mark.colour) + "\">";
            // The title must come before the closing tag, since a tooltip belongs to the element
            // that contains it.
            Svg::Title(out, mark.label);
            out += "</circle>\n";
        }
        // Only a lone mark has its time written out; several would overlap, so they rely on their
        // tooltips.
        if (row.marks.size() == 1 && std::isfinite(row.marks[0].x)) {
            double px = X(row.marks[0].x), y = laneY(row.marks[0].lane) + 4;
            // Close to the right edge the text goes to the left of the mark, so it does not run
            // into the note. At the default width, `right` is 790 and the switch comes past 710.
            bool nearRight = px > right - 80;
            Svg::Text(out, nearRight ? px - 10 : px + 10, y, FormatMinutes(row.marks[0].x * 60),
                      nearRight ? "end" : "start", "mark-label");
        }
        if (!row.note.empty()) Svg::Text(out, right + 8, middle + 4, row.note, "start", "note");
    }
    Svg::Legend(out, legend, right, 18);
    Svg::Close(out);
    return out;
}

} // namespace HarvestReport
