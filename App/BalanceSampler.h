// BalanceSampler: watches a run for the balance report. After each frame it notes the frame's wall
// time and catches level-ups and deaths as they happen; once per simulated second it samples the
// resource counts, the player's level and health and the tools' levels, and notes lands that opened
// and special upgrades that were bought. It only reads the game's public state, finding the managers
// afresh each time so a scene reload never leaves it holding a destroyed one. All storage is reserved
// for the expected length of the run, so sampling allocates nothing frame by frame.
#pragma once

#include "App/Report/BalanceRecord.h"
#include "Platform/Core/Engine.h"

#include <chrono>
#include <optional>
#include <vector>

namespace Harvest {
class LandscapeConnectionHandler;
}

namespace HarvestApp {

class BalanceSampler {
public:
    /// `expectedFrames`: the run's length at 60 frames per simulated second (an hour when empty).
    BalanceSampler(std::uint32_t seed, std::string level, std::optional<long long> expectedFrames);

    /// Call after each frame.
    void Step(const Platform::Engine& engine);
    /// Closes the run (a last sample, the last minute's frame cost) and returns what was recorded.
    const HarvestReport::BalanceRecord& Finish(const Platform::Engine& engine);

private:
    void WatchPlayer(double seconds);
    void TakeSample(const Platform::Engine& engine, double seconds);
    void WatchLands(const Platform::Engine& engine, double seconds);
    void WatchUpgrades(const Platform::Engine& engine, double seconds);
    void NoteUpgrade(int tool, const std::string& id, double seconds);
    void NoteFrame(double frameMs, double seconds);
    void CloseMinute();

    HarvestReport::BalanceRecord _record;
    HarvestReport::BalanceSample _last;
    std::vector<Harvest::LandscapeConnectionHandler*> _landScratch;
    std::vector<float> _minuteFrames;
    std::chrono::steady_clock::time_point _started;
    std::chrono::steady_clock::time_point _lastStep;
    double _lastStepSeconds = 0;
    double _nextSample = 0;
    double _minuteEnd = 60;
    int _lastLevel = -1;
    bool _wasRespawning = false;
    bool _firstScan = true;
    bool _stepped = false;
};

} // namespace HarvestApp
