// ContentLocation: finds the game's Content/ folder without a path compiled in, so that an installed
// or moved copy runs from any working folder. In order: HARVEST_CONTENT_DIR when it is set (the
// player's own choice wins), the folder laid out relative to the executable by the install rules, and
// last, in a developer build only, the source tree's.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace HarvestApp {

struct ContentSearch {
    /// HARVEST_CONTENT_DIR; empty when not set.
    std::string overridden;
    /// The running executable's folder; empty when unknown.
    std::filesystem::path executableFolder;
    /// The installed Content/ relative to the executable's folder (e.g. ../share/games/harvest/Content).
    std::filesystem::path fromExecutable;
    /// The source tree's Content/ in a developer build; empty in a player's build.
    std::filesystem::path sourceTree;
};

/// The search this build and process make: the environment, SDL's base path and the build's layout.
ContentSearch ThisBuildsContentSearch();

/// The folder to read content from: the override as given, else the first candidate that holds a
/// tuning.json. Empty when none does; `looked` then lists the folders tried.
std::filesystem::path FindContent(const ContentSearch& search, std::vector<std::filesystem::path>& looked);

} // namespace HarvestApp
