// Small balance records for the report tests: a run that opened one land of two, bought an upgrade,
// levelled up and died once.
#pragma once

#include "App/Report/BalanceRecord.h"

namespace HarvestReport {

inline BalanceRecord SmallRun(std::uint32_t seed, double landOpenedAt) {
    BalanceRecord record;
    record.seed = seed;
    record.level = "meadow";
    record.frames = 600;
    record.simulatedSeconds = 180;
    record.wallSeconds = 0.5;
    for (int second = 0; second <= 180; second += 60)
        record.samples.push_back({static_cast<double>(second),
                                  {second * 2, second, 0, 3, 1},
                                  1 + second / 60,
                                  90.f,
                                  100.f,
                                  {1, 0, second / 60}});
    record.lands.push_back({"Farm2", landOpenedAt, false});
    record.lands.push_back({"Farm3", std::nullopt, false});
    record.upgrades.push_back({0, "sharpEdge", 95, false});
    record.levelUps.push_back({2, 60});
    record.deaths.push_back(130);
    record.frameCost.push_back({1.f, 2.f, 9.f});
    return record;
}

} // namespace HarvestReport
