// SpreadReport: one page that puts several runs (seeds) side by side: a summary row per run, every
// land's opening time in each run on one timeline, the spread of gold and level over time (lowest to
// highest, with the median), deaths per run and the slow frames of each run.
#pragma once

#include "App/Report/BalanceRecord.h"

#include <string>
#include <vector>

namespace HarvestReport {

std::string SpreadReportPage(const std::vector<BalanceRecord>& records);

} // namespace HarvestReport
