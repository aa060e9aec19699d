#include "App/Report/TimelineChart.h"

#include "App/Report/ChartScale.h"
#include "App/Report/HtmlText.h"

#include <algorithm>
#include <cmath>

namespace HarvestReport {

namespace {
constexpr double Left = 170, Right = 110, Top = 34, Bottom = 46, RowHeight = 28;
// Row labels longer than this are cut, so they stay inside the label column.
constexpr std::size_t LongestLabel = 22;

std::string Shortened(const std::string& label) {
    if (label.size() <= LongestLabel) return label;
    std::size_t cut = LongestLabel - 1;
    // Never cut inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(label[cut]) & 0xC0) == 0x80)
        --cut;
    return label.substr(0, cut) + "\u2026";
}
} // namespace

std::string TimelineChart::Svg() const {
    ValueBounds xs;
    xs.Add(0);
    xs.Add(xEnd);
    for (const TimelineRow& row : rows)
        for (const TimelineMark& mark : row.marks)
            xs.Add(mark.x);
    AxisScale scale = AxisScale::Of(xs, 10);
    double right = width - Right;
    double bottom = Top + RowHeight * static_cast<double>(std::max<std::size_t>(rows.size(), 1));
    int height = static_cast<int>(bottom + Bottom);
    auto X = [&](double minutes) { return scale.ToPixel(minutes, Left, right); };

    std::string out;
    Svg::Open(out, width, height, "timeline over simulated minutes");
    for (int i = 0; i < scale.TickCount(); ++i) {
        double px = X(scale.Tick(i));
        Svg::Line(out, px, Top, px, bottom, i == 0 ? "axis" : "grid");
        Svg::Text(out, px, bottom + 18, Svg::TickLabel(scale.Tick(i), scale.step), "middle", "tick");
    }
    Svg::Line(out, Left, bottom, right, bottom, "axis");
    Svg::Text(out, (Left + right) / 2, bottom + 38, "simulated minutes", "middle", "axis-label");
    if (rows.empty())
        Svg::Text(out, (Left + right) / 2, Top + RowHeight / 2 + 4, "no data", "middle", "empty");

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TimelineRow& row = rows[r];
        double y = Top + RowHeight * (static_cast<double>(r) + 0.5);
        if (r % 2 == 0)
            out += "<rect class=\"row\" x=\"" + Svg::Px(Left) + "\" y=\"" + Svg::Px(y - RowHeight / 2) +
                   "\" width=\"" + Svg::Px(right - Left) + "\" height=\"" + Svg::Px(RowHeight) + "\"/>\n";
        Svg::Text(out, Left - 10, y + 4, Shortened(row.label), "end", "row-label");
        ValueBounds spread;
        for (const TimelineMark& mark : row.marks)
            spread.Add(mark.x);
        if (!spread.Empty() && row.marks.size() > 1)
            out += "<rect class=\"spread\" x=\"" + Svg::Px(X(spread.Low())) + "\" y=\"" + Svg::Px(y - 4) +
                   "\" width=\"" + Svg::Px(X(spread.High()) - X(spread.Low())) +
                   "\" height=\"8\" rx=\"4\"/>\n";
        for (const TimelineMark& mark : row.marks) {
            if (!std::isfinite(mark.x)) continue;
            out += "<circle class=\"mark\" cx=\"" + Svg::Px(X(mark.x)) + "\" cy=\"" + Svg::Px(y) +
                   "\" r=\"6\" fill=\"" + Svg::Colour(mark.colour) + "\">";
            Svg::Title(out, mark.label);
            out += "</circle>\n";
        }
        if (row.marks.size() == 1 && std::isfinite(row.marks[0].x)) {
            double px = X(row.marks[0].x);
            bool nearRight = px > right - 80;
            Svg::Text(out, nearRight ? px - 10 : px + 10, y + 4, FormatMinutes(row.marks[0].x * 60),
                      nearRight ? "end" : "start", "mark-label");
        }
        if (!row.note.empty()) Svg::Text(out, right + 8, y + 4, row.note, "start", "note");
    }
    Svg::Legend(out, legend, right, 18);
    Svg::Close(out);
    return out;
}

} // namespace HarvestReport
