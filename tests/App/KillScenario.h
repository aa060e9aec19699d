// KillScenario: the kill harness's "moments" scenario, a small world where the changes that must not be
// undone come every few seconds of play: a copy of the first level of the play order whose lands ask
// little and no level, with loot piles where the bot starts and on its ways to the stalls and the first
// land, cheap special upgrades and short stays; and a store that starts the player with produce to sell.
#pragma once

#include <filesystem>

namespace KillScenario {

/// Rewrites the content copy at `content` (tuning, play order and a level of its own) for the scenario.
void PrepareMomentsContent(const std::filesystem::path& content);
/// Replaces the store at `store` (and its journal) with the scenario's starting progress; false when the
/// file cannot be written.
bool SeedStore(const std::filesystem::path& store);

} // namespace KillScenario
