/*
 * Builds one HTML page that compares several bot runs, from records it only reads.
 * SpreadReportPage writes the title and summary table, then hands the same page to one helper
 * after another, and each appends its section, so the call order is the page order. A run's
 * position in the list ties the page together: it picks the run's colour, its lane on the land
 * timeline and its table column. The gold and level charts instead merge the runs into a band and
 * a median.
 */
#include "App/Report/SpreadReport.h"

#include "App/Report/BarChart.h"
#include "App/Report/HtmlPage.h"
#include "App/Report/HtmlText.h"
#include "App/Report/LineChart.h"
#include "App/Report/ReportPalette.h"
#include "App/Report/ReportSummary.h"
#include "App/Report/TimelineChart.h"

#include <algorithm>
#include <map>

namespace HarvestReport {

namespace {

// Labels a run in legends, table headers, bars and chart lines. Two records with one seed would
// read the same, though they keep separate columns and colours.
std::string RunName(const BalanceRecord& record) {
    return "seed " + std::to_string(record.seed);
}

// The longest run sets the horizontal extent of the time charts, so shorter runs end early on a
// shared scale. Gives 0 for an empty list.
double LongestMinutes(const std::vector<BalanceRecord>& records) {
    double longest = 0;
    for (const BalanceRecord& record : records)
        longest = std::max(longest, record.simulatedSeconds / 60.0);
    return longest;
}

std::vector<LegendEntry> RunLegend(const std::vector<BalanceRecord>& records) {
    std::vector<LegendEntry> legend;
    // Past ten runs the colours repeat and the legend would not fit: the tooltips name the seed instead.
    if (records.size() > 10) return legend;
    for (std::size_t i = 0; i < records.size(); ++i)
        legend.push_back({RunName(records[i]), Palette::Run(i), false, true});
    return legend;
}

// Lands in the order they were first met, each with the runs that opened it, sorted by their earliest
// opening so the page reads like the course of the game.
void AddLands(HtmlPage& page, const std::vector<BalanceRecord>& records) {
    page.Section("Lands", "lands");
    // What is gathered for one land over all runs: its timeline row, and its table cells with the
    // key in column 0 and run i in column i + 1. The count assumes that a record lists a land
    // once.
    struct Land {
        TimelineRow row;
        std::vector<std::string> cells;
        int opened = 0;
    };
    // The map iterates in key order, so this list keeps the order in which lands were first met.
    std::vector<std::string> keys;
    std::map<std::string, Land> lands;
    for (std::size_t i = 0; i < records.size(); ++i)
        for (const LandOpening& opening : records[i].lands) {
            auto [entry, added] = lands.try_emplace(opening.key);
            Land& land = entry->second;
            if (added) {
                keys.push_back(opening.key);
                land.row.label = opening.key;
                land.cells.assign(records.size() + 1, "\u2013");
                land.cells[0] = opening.key;
            }
            // A land that stayed closed keeps the dash in this run's cell and gets no mark, but
            // its row still appears, even if no run opened it.
            if (!opening.openedAt) continue;
            ++land.opened;
            // An opening at 750 seconds gives "12.5 min" for the mark's text and "12.5" for the
            // table cell; a land open at the start says so in both.
            std::string when = opening.openAtStart ? "open at start" : FormatMinutes(opening.openedAt);
            // The table's header names the unit, so its cells hold the bare minutes.
            land.cells[i + 1] = opening.openAtStart ? when : FormatNumber(*opening.openedAt / 60.0, 1, false);
            land.row.marks.push_back({*opening.openedAt / 60.0, Palette::Run(i),
                                      RunName(records[i]) + ": " + opening.key + " " +
                                          (opening.openAtStart ? when : "opened at " + when),
                                      static_cast<int>(i)});
        }
    auto earliest = [&](const std::string& key) {
        // Larger than any real opening time, so lands that no run opened sort to the end. Ties
        // keep their first-met order through the stable sort.
        double first = 1e300;
        for (const TimelineMark& mark : lands.at(key).row.marks)
            first = std::min(first, mark.x);
        return first;
    };
    // Must come before the loop below, which moves the rows out of the map: the comparison reads
    // their marks.
    std::stable_sort(keys.begin(), keys.end(),
                     [&](const std::string& a, const std::string& b) { return earliest(a) < earliest(b); });

    TimelineChart timeline;
    timeline.xEnd = LongestMinutes(records);
    timeline.lanes = static_cast<int>(records.size());
    timeline.legend = RunLegend(records);
    std::vector<std::string> header{"Land (minutes)"};
    for (const BalanceRecord& record : records)
        header.push_back(RunName(record));
    std::vector<std::vector<std::string>> table;
    for (const std::string& key : keys) {
        // Each key is in the list once, so moving its row and cells out is done once per land.
        Land& land = lands.at(key);
        land.row.note = std::to_string(land.opened) + " of " + std::to_string(records.size()) + " opened";
        timeline.rows.push_back(std::move(land.row));
        table.push_back(std::move(land.cells));
    }
    page.Chart("When each land opened, per seed", timeline.Svg());
    page.Table(header, table);
}

// Lowest, median and highest over the runs at each sample; runs line up by sample (one per simulated
// second), and a run that ended sooner stops counting at its end. `wholeSteps`: whole-number values (levels)
// drawn in steps.
template <typename Read>
void AddSpread(HtmlPage& page, const std::vector<BalanceRecord>& records, const std::string& heading,
               const std::string& yLabel, const char* colour, Read read, bool wholeSteps) {
    // Bounding the loop by the longest run means at least one run has a sample at each step, so
    // the lowest, highest and median below never read an empty list.
    std::size_t longest = 0;
    for (const BalanceRecord& record : records)
        longest = std::max(longest, record.samples.size());
    ChartBand band{"lowest to highest", colour, {}, {}, {}};
    ChartLine median{"median", colour, {}, wholeSteps, false};
    std::vector<double> values;
    for (std::size_t k = 0; k < longest; ++k) {
        values.clear();
        double seconds = 0;
        for (const BalanceRecord& record : records)
            if (k < record.samples.size()) {
                values.push_back(static_cast<double>(read(record.samples[k])));
                // The last run that has this sample sets the time for all of them, which holds
                // only while runs sample at the same moments.
                seconds = record.samples[k].seconds;
            }
        std::sort(values.begin(), values.end());
        std::size_t n = values.size();
        // With 3, 8, 10 and 20 the median is (8 + 10) / 2 = 9; with 3, 8 and 10 it is 8. An even
        // number of runs can give a half level, such as 3.5.
        double middle = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
        band.x.push_back(seconds / 60.0);
        band.low.push_back(values.front());
        band.high.push_back(values.back());
        median.points.push_back({seconds / 60.0, middle});
    }
    LineChart chart(yLabel, LongestMinutes(records));
    chart.wholeNumbers = wholeSteps;
    chart.bands.push_back(std::move(band));
    chart.lines.push_back(std::move(median));
    page.Chart(heading, chart.Svg());
}

void AddDeaths(HtmlPage& page, const std::vector<BalanceRecord>& records) {
    page.Section("Deaths", "deaths");
    BarChart bars("deaths");
    bars.wholeNumbers = true;
    for (std::size_t i = 0; i < records.size(); ++i)
        bars.bars.push_back(
            {RunName(records[i]), static_cast<double>(records[i].deaths.size()), Palette::Run(i)});
    page.Chart("Deaths per seed", bars.Svg());
}

void AddFrameCost(HtmlPage& page, const std::vector<BalanceRecord>& records) {
    page.Section("Frame cost", "frame-cost");
    LineChart chart("wall ms per frame", LongestMinutes(records));
    for (std::size_t i = 0; i < records.size(); ++i) {
        ChartLine line{RunName(records[i]), Palette::Run(i), {}, false, false};
        // The half puts each point in the middle of its minute: entry 0 at 0.5, entry 3 at 3.5.
        for (std::size_t minute = 0; minute < records[i].frameCost.size(); ++minute)
            line.points.push_back({static_cast<double>(minute) + 0.5, records[i].frameCost[minute].p99Ms});
        chart.lines.push_back(std::move(line));
    }
    // Past ten runs the legend would not fit; each line's tooltip still names its seed.
    chart.legend = records.size() <= 10;
    page.Chart("99th percentile of the wall time per frame, per simulated minute", chart.Svg());
    page.Paragraph(
        "The runs shared the machine, side by side; compare seeds with each other rather than with "
        "a run on a quiet machine.");
}

} // namespace

std::string SpreadReportPage(const std::vector<BalanceRecord>& records) {
    std::string seeds;
    for (const BalanceRecord& record : records)
        seeds += (seeds.empty() ? "" : ", ") + std::to_string(record.seed);
    HtmlPage page("Harvest balance across seeds",
                  std::to_string(records.size()) + (records.size() == 1 ? " run" : " runs") +
                      " of the bot, seeds " + seeds + ", up to " + FormatNumber(LongestMinutes(records), 1) +
                      " simulated minutes each.");
    std::vector<std::vector<std::string>> rows;
    rows.reserve(records.size());
    for (const BalanceRecord& record : records)
        rows.push_back(SummaryRow(record));
    page.Table(SummaryHeader(), rows);
    AddLands(page, records);
    page.Section("Economy and level", "spread");
    // Index 0 picks gold in both the counts and the palette, as both follow the item order; change
    // the two together.
    AddSpread(
        page, records, "Gold held, spread over the seeds", "gold", Palette::Resources[0],
        [](const BalanceSample& s) { return s.resources[0]; }, false);
    AddSpread(
        page, records, "Player level, spread over the seeds", "player level", Palette::Level,
        [](const BalanceSample& s) { return s.level; }, true);
    AddDeaths(page, records);
    AddFrameCost(page, records);
    return page.Finish();
}

} // namespace HarvestReport
