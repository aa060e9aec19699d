/*
 * Derives summary figures from a run's lists; the land figures share one test, so with one land
 * open at the start, one opened at 90 s and one still closed, the count is 1 and first and last
 * are both 90.
 */
#include "App/Report/BalanceRecord.h"

#include <algorithm>

namespace HarvestReport {

namespace {
bool OpenedInRun(const LandOpening& land) {
    return land.openedAt && !land.openAtStart;
}
} // namespace

int BalanceRecord::LandsOpened() const {
    return static_cast<int>(std::count_if(lands.begin(), lands.end(), OpenedInRun));
}

// Looks at all the lands, as they are stored in the order seen, not the order opened.
std::optional<double> BalanceRecord::FirstLandOpened() const {
    std::optional<double> first;
    for (const LandOpening& land : lands)
        if (OpenedInRun(land) && (!first || *land.openedAt < *first)) first = land.openedAt;
    return first;
}

std::optional<double> BalanceRecord::LastLandOpened() const {
    std::optional<double> last;
    for (const LandOpening& land : lands)
        if (OpenedInRun(land) && (!last || *land.openedAt > *last)) last = land.openedAt;
    return last;
}

int BalanceRecord::FinalLevel() const {
    return samples.empty() ? 0 : samples.back().level;
}

} // namespace HarvestReport
