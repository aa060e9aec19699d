// RunReport: the balance report of one run as a self-contained HTML page: a summary, when each land
// opened, gold and produce over time, level and health with level-ups and deaths, tool levels with the
// upgrades bought, and the frame cost per simulated minute.
#pragma once

#include "App/Report/BalanceRecord.h"

#include <string>

namespace HarvestReport {

std::string RunReportPage(const BalanceRecord& record);

} // namespace HarvestReport
