/*
 * Builds one BalanceRecord out of repeated Step calls, which Finish then completes. Each Step
 * first books the wall time since the previous one, then looks for deaths and level-ups, and when
 * a new simulated second has begun takes a full sample, which also scans lands and upgrades. The
 * steady clock measures cost, while game time decides which second or minute something belongs to.
 * The first sample is the baseline: what is already open or bought then is stored at time 0 and
 * marked as such. Finish belongs after the last Step, because it closes the minute still being
 * collected.
 */
#include "App/BalanceSampler.h"

#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

#include <algorithm>
#include <cmath>

namespace HarvestApp {

namespace {

// The default hour comes to 60 * 60 * 60 = 216000 frames.
constexpr long long FramesPerSecond = 60;
constexpr long long DefaultFrames = FramesPerSecond * 60 * 60;
// Room for the frames of one simulated minute even at a high display rate; frames beyond it in the
// same minute are not counted.
constexpr std::size_t MostFramesPerMinute = 1 << 14;
// These two only size reservations: further lands or upgrades are still recorded, at the price of
// a reallocation.
constexpr std::size_t MostLands = 64;
constexpr std::size_t MostUpgrades = 64;

// NaN and both infinities become 0, so the health values stored in a sample are finite.
float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0.f;
}

// The value at `fraction` (0 to 1) of the sorted values; sorts them in place.
float Percentile(std::vector<float>& values, double fraction) {
    // With 60 values and 0.99 this is 0.99 * 59 = 58.41, so index 58, the second largest. Callers
    // must keep an empty list out, since size() - 1 would wrap around.
    auto index = static_cast<std::ptrdiff_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    // Only the wanted element is sure to reach its sorted position; the others are merely split
    // around it. No value is lost, so further percentiles can be taken from the same list.
    std::nth_element(values.begin(), values.begin() + index, values.end());
    return values[static_cast<std::size_t>(index)];
}

// Fits any tool type whose tuning holds specialUpgrades. A null tool reports nothing, and what was
// noted about it earlier stays in the record.
template <typename Tool, typename Note> void ForEachObtained(const Tool* tool, Note note) {
    if (!tool) return;
    for (const auto& upgrade : tool->tuning.specialUpgrades)
        if (upgrade.isObtained) note(upgrade.id);
}

} // namespace

BalanceSampler::BalanceSampler(std::uint32_t seed, std::string level,
                               std::optional<long long> expectedFrames) {
    // A negative count is raised to 0, because the unsigned casts below could turn it into a huge
    // reservation.
    long long frames = std::max(expectedFrames.value_or(DefaultFrames), 0LL);
    _record.seed = seed;
    _record.level = std::move(level);
    // An hour reserves 216000 / 60 + 2 = 3602 samples and 216000 / 3600 + 2 = 62 minutes; the
    // spare two cover the rounded-down division and the extra entries at the start and end.
    _record.samples.reserve(static_cast<std::size_t>(frames / FramesPerSecond + 2));
    _record.frameCost.reserve(static_cast<std::size_t>(frames / (60 * FramesPerSecond) + 2));
    _record.lands.reserve(MostLands);
    _record.upgrades.reserve(MostUpgrades);
    _record.levelUps.reserve(256);
    _record.deaths.reserve(256);
    _landScratch.reserve(MostLands);
    _minuteFrames.reserve(MostFramesPerMinute);
    _started = _lastStep = std::chrono::steady_clock::now();
}

void BalanceSampler::Step(const Platform::Engine& engine) {
    auto now = std::chrono::steady_clock::now();
    double seconds = engine.GameTimePrecise();
    // The first step's interval holds the scene's loading, not a frame. A frame counts for the minute
    // it began in.
    if (_stepped)
        NoteFrame(std::chrono::duration<double, std::milli>(now - _lastStep).count(), _lastStepSeconds);
    _lastStep = now;
    _lastStepSeconds = seconds;
    _stepped = true;
    ++_record.frames;
    WatchPlayer(seconds);
    if (seconds >= _nextSample) {
        TakeSample(engine, seconds);
        // Aims at the next whole second: after a sample at 12.4 s the next is due at 13, so a late
        // one does not shift those that follow.
        _nextSample = std::floor(seconds) + 1;
    }
}

// The result refers to the sampler's own record, so the sampler must outlive its use.
const HarvestReport::BalanceRecord& BalanceSampler::Finish(const Platform::Engine& engine) {
    double seconds = engine.GameTimePrecise();
    // Leaves out the closing sample when the last Step already sampled this very instant. Without
    // any Step the list is empty, and this becomes the only sample.
    if (_record.samples.empty() || _record.samples.back().seconds < seconds) TakeSample(engine, seconds);
    CloseMinute();
    _record.simulatedSeconds = seconds;
    _record.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
    return _record;
}

void BalanceSampler::WatchPlayer(double seconds) {
    const Harvest::PlayerController* player = Harvest::PlayerController::I.Get();
    if (!player) return;
    // A death starts the respawn; the rising edge is the moment of death.
    bool respawning = player->IsRespawning();
    if (respawning && !_wasRespawning) _record.deaths.push_back(seconds);
    _wasRespawning = respawning;
    const Harvest::LevelingSystem* leveling = player->Leveling();
    if (!leveling) return;
    int level = leveling->CurrentLevel();
    // -1 means no level was seen yet, so the starting level is not booked as a level-up. A jump
    // from 3 to 5 between two frames adds entries for 4 and 5 with the same time.
    if (_lastLevel >= 0)
        for (int reached = _lastLevel + 1; reached <= level; ++reached)
            _record.levelUps.push_back({reached, seconds});
    // This follows a drop too, so levels regained after it are noted again.
    _lastLevel = level;
}

void BalanceSampler::TakeSample(const Platform::Engine& engine, double seconds) {
    // What cannot be read right now (during a scene reload) keeps its last value.
    HarvestReport::BalanceSample& sample = _last;
    sample.seconds = seconds;
    if (const Harvest::ResourceHandler* ledger = Harvest::ResourceHandler::I.Get())
        for (std::size_t i = 0; i < sample.resources.size(); ++i)
            sample.resources[i] = ledger->Amount(Harvest::AllItems[i]);
    if (const Harvest::PlayerController* player = Harvest::PlayerController::I.Get()) {
        if (const Harvest::LevelingSystem* leveling = player->Leveling())
            sample.level = leveling->CurrentLevel();
        if (const auto* stats = player->GetComponent<Harvest::PlayerStats>()) {
            sample.health = FiniteOrZero(stats->currentHealth);
            sample.maxHealth = FiniteOrZero(stats->maxHealth);
        }
    }
    if (const auto* sickle = engine.FindObjectOfType<Harvest::SickleHandler>())
        sample.tools[0] = sickle->CurrentLevel();
    if (const auto* bottle = engine.FindObjectOfType<Harvest::WaterBottleHandler>())
        sample.tools[1] = bottle->CurrentLevel();
    if (const auto* shoes = engine.FindObjectOfType<Harvest::ShoeHandler>())
        sample.tools[2] = shoes->CurrentLevel();
    // The record gets a copy, while _last lives on as the fallback for the next sample.
    _record.samples.push_back(sample);
    WatchLands(engine, seconds);
    WatchUpgrades(engine, seconds);
    // Cleared only after both scans, since each reads it to tell the starting state from later
    // changes.
    _firstScan = false;
}

void BalanceSampler::WatchLands(const Platform::Engine& engine, double seconds) {
    _landScratch.clear();
    engine.FindObjectsOfType(_landScratch);
    for (const Harvest::LandscapeConnectionHandler* land : _landScratch) {
        // Lands are matched by key and not by pointer, because a scene reload may bring the same
        // land back as another object.
        auto known = std::find_if(_record.lands.begin(), _record.lands.end(),
                                  [&](const auto& entry) { return entry.key == land->LandscapeKey(); });
        if (known == _record.lands.end()) {
            _record.lands.push_back({land->LandscapeKey(), std::nullopt, false});
            // The insertion may have moved the storage, so the iterator is taken anew.
            known = _record.lands.end() - 1;
        }
        // Only the first opening is dated. A closed land stays listed without a time until a later
        // scan finds it open.
        if (known->openedAt || !land->IsOpen()) continue;
        known->openAtStart = _firstScan;
        known->openedAt = _firstScan ? 0.0 : seconds;
    }
}

void BalanceSampler::WatchUpgrades(const Platform::Engine& engine, double seconds) {
    // The tool numbers match the slots of sample.tools.
    ForEachObtained(engine.FindObjectOfType<Harvest::SickleHandler>(),
                    [&](const std::string& id) { NoteUpgrade(0, id, seconds); });
    ForEachObtained(engine.FindObjectOfType<Harvest::WaterBottleHandler>(),
                    [&](const std::string& id) { NoteUpgrade(1, id, seconds); });
    ForEachObtained(engine.FindObjectOfType<Harvest::ShoeHandler>(),
                    [&](const std::string& id) { NoteUpgrade(2, id, seconds); });
}

// Each scan reports the obtained upgrades again, so known ones are dropped here. Tool and id form
// the key together: the same id on two tools gives two entries.
void BalanceSampler::NoteUpgrade(int tool, const std::string& id, double seconds) {
    for (const HarvestReport::BoughtUpgrade& known : _record.upgrades)
        if (known.tool == tool && known.id == id) return;
    _record.upgrades.push_back({tool, id, _firstScan ? 0.0 : seconds, _firstScan});
}

void BalanceSampler::NoteFrame(double frameMs, double seconds) {
    // Game time moves a third of a second per frame at most, so no minute is ever skipped.
    if (seconds >= _minuteEnd) {
        // The old minute is closed before the new frame is stored: a frame begun at 59.99 s still
        // counts for the first minute, one begun at 60 s opens the second.
        CloseMinute();
        _minuteEnd += 60;
    }
    // A full list drops the frame instead of growing. 16384 places for 60 seconds last up to about
    // 273 frames per second.
    if (_minuteFrames.size() < _minuteFrames.capacity()) _minuteFrames.push_back(static_cast<float>(frameMs));
}

void BalanceSampler::CloseMinute() {
    // A minute without frames adds no entry; the lines below need at least one value to
    // dereference and to index.
    if (_minuteFrames.empty()) return;
    HarvestReport::FrameCost cost;
    cost.maxMs = *std::max_element(_minuteFrames.begin(), _minuteFrames.end());
    cost.p99Ms = Percentile(_minuteFrames, 0.99);
    cost.p50Ms = Percentile(_minuteFrames, 0.5);
    _record.frameCost.push_back(cost);
    // Clearing keeps the capacity, which NoteFrame relies on as its limit.
    _minuteFrames.clear();
}

} // namespace HarvestApp
