// BalanceRecord: what one bot run recorded for the balance report: a sample of the economy, the player
// and the tools once per simulated second, the moments lands opened, upgrades were bought, the player
// levelled up or died, and the frame cost per simulated minute. Plain data and the game's item table,
// so the report pages and the merge tool work from it alone.
#pragma once

#include "Scripts/Model/Item.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HarvestReport {

/// The counted resources (the game's items), in the order of `BalanceSample::resources`.
inline constexpr std::array<const char*, Harvest::ItemCount> ResourceNames = [] {
    std::array<const char*, Harvest::ItemCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = Harvest::ItemTable[i].name.data();
    return names;
}();
/// The three tools, in the order of `BalanceSample::tools`: keys (as in the state dump) and names.
inline constexpr std::array<const char*, 3> ToolKeys{"sickle", "waterBottle", "shoes"};
inline constexpr std::array<const char*, 3> ToolNames{"Sickle", "Water bottle", "Shoes"};

/// The state at one moment of the run.
struct BalanceSample {
    /// Simulated seconds since the start of the run.
    double seconds = 0;
    /// Each item's count, indexed by item.
    std::array<int, Harvest::ItemCount> resources{};
    int level = 0;
    float health = 0;
    float maxHealth = 0;
    /// Sickle, water bottle, shoes.
    std::array<int, 3> tools{};
};

struct LandOpening {
    /// The land's key in the progress store.
    std::string key;
    /// Simulated seconds when it opened; empty while it stayed closed.
    std::optional<double> openedAt;
    /// Already open when the run began (opened in an earlier run); `openedAt` is then 0.
    bool openAtStart = false;
};

struct BoughtUpgrade {
    /// Index into ToolKeys.
    int tool = 0;
    /// The special upgrade's id.
    std::string id;
    double seconds = 0;
    /// Already owned when the run began.
    bool atStart = false;
};

struct LevelUp {
    /// The level reached.
    int level = 0;
    double seconds = 0;
};

/// Wall-clock cost of the frames of one simulated minute, in milliseconds.
struct FrameCost {
    float p50Ms = 0;
    float p99Ms = 0;
    float maxMs = 0;
};

struct BalanceRecord {
    std::uint32_t seed = 0;
    /// The level content the run played (a name or a path).
    std::string level;
    long long frames = 0;
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    std::vector<BalanceSample> samples;
    /// In the order the lands were first seen.
    std::vector<LandOpening> lands;
    std::vector<BoughtUpgrade> upgrades;
    std::vector<LevelUp> levelUps;
    /// Simulated seconds of each death.
    std::vector<double> deaths;
    /// One entry per simulated minute, the last one possibly partial.
    std::vector<FrameCost> frameCost;

    /// Lands that opened during the run (not those open at its start).
    int LandsOpened() const;
    /// Simulated seconds of the first and the last land opened during the run; empty when none did.
    std::optional<double> FirstLandOpened() const;
    std::optional<double> LastLandOpened() const;
    /// The player's level in the last sample (0 without samples).
    int FinalLevel() const;
};

} // namespace HarvestReport
