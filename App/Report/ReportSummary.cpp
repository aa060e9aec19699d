/*
 * Builds the summary table's header and a run's row as two plain lists matched only by position,
 * so a column added, removed or moved in one needs the same change in the other.
 */
#include "App/Report/ReportSummary.h"

#include "App/Report/HtmlText.h"

namespace HarvestReport {

std::vector<std::string> SummaryHeader() {
    return {"Seed",      "Level",  "Simulated minutes", "Lands opened", "First land",
            "Last land", "Deaths", "Final level",       "Final gold"};
}

// A run without samples gets a dash for final gold, because back() needs at least one sample.
std::vector<std::string> SummaryRow(const BalanceRecord& record) {
    std::string lands = std::to_string(record.LandsOpened()) + " of " + std::to_string(record.lands.size());
    return {std::to_string(record.seed),
            record.level,
            FormatNumber(record.simulatedSeconds / 60.0, 1),
            lands,
            FormatMinutes(record.FirstLandOpened()),
            FormatMinutes(record.LastLandOpened()),
            std::to_string(record.deaths.size()),
            std::to_string(record.FinalLevel()),
            record.samples.empty() ? std::string("\u2013")
                                   : std::to_string(record.samples.back().resources[0])};
}

} // namespace HarvestReport
