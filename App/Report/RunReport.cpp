/*
 * Turns the record of one run into a finished HTML page. RunReportPage starts the page with a
 * summary table, then lends the same HtmlPage to one Add function per section and returns what
 * Finish gives. A section opens its heading, builds a chart from the record and hands the chart's
 * SVG to the page; the record is only read. Times are stored in seconds and divided by 60 on the
 * way into a chart, because the axes run in simulated minutes.
 */
#include "App/Report/RunReport.h"

#include "App/Report/HtmlPage.h"
#include "App/Report/HtmlText.h"
#include "App/Report/LineChart.h"
#include "App/Report/ReportPalette.h"
#include "App/Report/ReportSummary.h"
#include "App/Report/TimelineChart.h"

namespace HarvestReport {

namespace {

// Makes one chart line with a point per sample. `read` picks the value out of a sample and may
// return any type that converts to double, so the same loop serves gold, levels and health.
// `stepped` is for values that hold until they jump, such as levels.
template <typename Read>
ChartLine SampleLine(const BalanceRecord& record, std::string name, const char* colour, Read read,
                     bool stepped = false) {
    ChartLine line{std::move(name), colour, {}, stepped, false};
    line.points.reserve(record.samples.size());
    for (const BalanceSample& sample : record.samples)
        line.points.push_back({sample.seconds / 60.0, static_cast<double>(read(sample))});
    return line;
}

// Handed to the charts of this page as their time span, so a moment can be compared from one
// section to the next.
double Minutes(const BalanceRecord& record) {
    return record.simulatedSeconds / 60.0;
}

// A row ends up with either a mark or a note: a land open from the start is tested first and gets
// its note even if it also has an opening time.
void AddLands(HtmlPage& page, const BalanceRecord& record) {
    page.Section("Lands", "lands");
    TimelineChart timeline;
    timeline.xEnd = Minutes(record);
    for (const LandOpening& land : record.lands) {
        // An opening at 90 seconds becomes a mark at x = 1.5; the last field is lane 0, as this
        // timeline keeps the default of one lane.
        TimelineRow row{land.key, {}, {}};
        if (land.openAtStart)
            row.note = "open at start";
        else if (land.openedAt)
            row.marks.push_back({*land.openedAt / 60.0, Palette::Land,
                                 land.key + " opened at " + FormatMinutes(land.openedAt), 0});
        else
            row.note = "not opened";
        timeline.rows.push_back(std::move(row));
    }
    page.Chart("When each land opened", timeline.Svg());
}

void AddEconomy(HtmlPage& page, const BalanceRecord& record) {
    page.Section("Economy", "economy");
    LineChart gold("gold", Minutes(record));
    // Index 0 is gold, which has its own chart; the loop below therefore starts at 1. The sample's
    // resources, ResourceNames and Palette::Resources share this index, so their orders must stay
    // the same, and the palette needs a colour for each name.
    gold.lines.push_back(SampleLine(record, "gold", Palette::Resources[0],
                                    [](const BalanceSample& s) { return s.resources[0]; }));
    page.Chart("Gold held", gold.Svg());

    // One short chart per kind: four sawtooths of gathering and selling on one chart hide each other.
    for (std::size_t kind = 1; kind < ResourceNames.size(); ++kind) {
        LineChart produce(std::string(ResourceNames[kind]) + " held", Minutes(record));
        produce.height = 190;
        produce.wholeNumbers = true;
        produce.lines.push_back(SampleLine(record, ResourceNames[kind], Palette::Resources[kind],
                                           [kind](const BalanceSample& s) { return s.resources[kind]; }));
        // Only the first chart carries the heading, so the ones after it read as one group under
        // it.
        page.Chart(kind == 1 ? "Produce held" : "", produce.Svg());
    }
}

void AddPlayer(HtmlPage& page, const BalanceRecord& record) {
    page.Section("Player", "player");
    LineChart level("player level", Minutes(record));
    level.wholeNumbers = true;
    level.lines.push_back(SampleLine(
        record, "level", Palette::Level, [](const BalanceSample& s) { return s.level; }, true));
    // The markers come from the recorded level-ups, not from jumps between samples, so they sit at
    // the exact second.
    for (const LevelUp& up : record.levelUps)
        level.markers.push_back({up.seconds / 60.0, Palette::Level, "level " + std::to_string(up.level)});
    page.Chart("Level, with each level-up", level.Svg());

    LineChart health("health points", Minutes(record));
    health.lines.push_back(
        SampleLine(record, "health", Palette::Health, [](const BalanceSample& s) { return s.health; }));
    // Same colour as the health line, since both share one scale and belong together; the dashes
    // tell the limit from the current value.
    ChartLine most = SampleLine(
        record, "most health", Palette::Health, [](const BalanceSample& s) { return s.maxHealth; }, true);
    most.dashed = true;
    health.lines.push_back(std::move(most));
    for (double death : record.deaths)
        health.markers.push_back({death / 60.0, Palette::Death, "death"});
    // With the labels at the markers switched off below, this legend entry explains them once
    // instead of repeating "death" along the chart.
    health.markerLegend.push_back({"death", Palette::Death, false, true});
    health.labelMarkers = false;
    page.Chart("Health, with each death", health.Svg());

    if (record.deaths.empty()) {
        page.Paragraph("No deaths.");
    } else {
        // The separator is skipped while the list is empty, so no comma leads the sentence.
        std::string times;
        for (double death : record.deaths)
            times += (times.empty() ? "" : ", ") + FormatMinutes(death);
        page.Paragraph(std::to_string(record.deaths.size()) +
                       (record.deaths.size() == 1 ? " death: " : " deaths: ") + times + ".");
    }
}

// ToolNames, Palette::Tools and the sample's tools are read with one index, and an upgrade's tool
// is cast to that same index, so a new tool must take the same place in all of them.
void AddTools(HtmlPage& page, const BalanceRecord& record) {
    page.Section("Tools", "tools");
    LineChart tools("tool level", Minutes(record));
    tools.wholeNumbers = true;
    for (std::size_t tool = 0; tool < ToolNames.size(); ++tool)
        tools.lines.push_back(SampleLine(
            record, ToolNames[tool], Palette::Tools[tool],
            [tool](const BalanceSample& s) { return s.tools[tool]; }, true));
    std::vector<std::vector<std::string>> rows;
    for (const BoughtUpgrade& upgrade : record.upgrades) {
        const char* tool = ToolNames[static_cast<std::size_t>(upgrade.tool)];
        // An upgrade owned at the start was not bought at any moment of the run: it gets a table
        // row but no marker.
        if (!upgrade.atStart)
            tools.markers.push_back({upgrade.seconds / 60.0,
                                     Palette::Tools[static_cast<std::size_t>(upgrade.tool)],
                                     std::string(tool) + ": " + upgrade.id});
        rows.push_back(
            {upgrade.atStart ? "owned at start" : FormatMinutes(upgrade.seconds), tool, upgrade.id});
    }
    page.Chart("Tool levels, with each bought upgrade", tools.Svg());
    if (rows.empty())
        page.Paragraph("No upgrades bought.");
    else
        page.Table({"When", "Tool", "Upgrade"}, rows);
}

void AddFrameCost(HtmlPage& page, const BalanceRecord& record) {
    page.Section("Frame cost", "frame-cost");
    LineChart cost("wall ms per frame", Minutes(record));
    ChartLine median{"median", Palette::FrameMedian, {}, false, false};
    ChartLine slow{"99th percentile", Palette::FrameSlow, {}, false, false};
    FrameCost worst;
    // Counts from zero; the sentence under the chart adds one, so index 3 reads as minute 4.
    std::size_t worstMinute = 0;
    for (std::size_t minute = 0; minute < record.frameCost.size(); ++minute) {
        const FrameCost& frames = record.frameCost[minute];
        // An entry sums up a whole minute, so its point sits in the middle of it: entry 0 covers
        // minutes 0 to 1 and is drawn at 0.5.
        double x = static_cast<double>(minute) + 0.5;
        median.points.push_back({x, frames.p50Ms});
        slow.points.push_back({x, frames.p99Ms});
        // The strict comparison keeps the earliest minute when two share the same slowest frame.
        if (frames.maxMs > worst.maxMs) {
            worst = frames;
            worstMinute = minute;
        }
    }
    cost.lines = {std::move(slow), std::move(median)};
    page.Chart("Wall time per frame, per simulated minute", cost.Svg());
    // The slowest frames (a page fault, another process) would flatten the chart; they are named instead.
    if (!record.frameCost.empty())
        page.Paragraph("Slowest frame: " + FormatNumber(worst.maxMs, 1) + " ms, in minute " +
                       std::to_string(worstMinute + 1) + ".");
}

} // namespace

std::string RunReportPage(const BalanceRecord& record) {
    HtmlPage page("Harvest balance report", "Seed " + std::to_string(record.seed) + " on " + record.level +
                                                ": " + FormatNumber(Minutes(record), 1) +
                                                " simulated minutes (" + std::to_string(record.frames) +
                                                " frames) in " + FormatNumber(record.wallSeconds, 1) +
                                                " s of wall time.");
    page.Table(SummaryHeader(), {SummaryRow(record)});
    AddLands(page, record);
    AddEconomy(page, record);
    AddPlayer(page, record);
    AddTools(page, record);
    AddFrameCost(page, record);
    return page.Finish();
}

} // namespace HarvestReport
