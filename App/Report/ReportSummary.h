// ReportSummary: the summary table's columns and one run's row in them, shared by the one-run page and
// the page that compares seeds.
#pragma once

#include "App/Report/BalanceRecord.h"

#include <string>
#include <vector>

namespace HarvestReport {

/// Seed, level, simulated minutes, lands opened, first land, last land, deaths, final level, final gold.
std::vector<std::string> SummaryHeader();
std::vector<std::string> SummaryRow(const BalanceRecord& record);

} // namespace HarvestReport
