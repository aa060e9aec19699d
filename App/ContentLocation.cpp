/*
 * Gathers the possible content folders into a ContentSearch and then tests them in order of
 * preference, so the search itself works on plain data and does not read the environment.
 */
#include "App/ContentLocation.h"

#include "Platform/Desktop/ExecutableFolder.h"

#include <cstdlib>
#include <system_error>

namespace HarvestApp {

namespace fs = std::filesystem;

ContentSearch ThisBuildsContentSearch() {
    ContentSearch search;
    // A variable set to an empty string counts as not set.
    if (const char* overridden = std::getenv("HARVEST_CONTENT_DIR"); overridden && *overridden)
        search.overridden = overridden;
    search.executableFolder = Platform::ExecutableFolder();
    search.fromExecutable = HARVEST_CONTENT_FROM_EXECUTABLE;
#ifdef HARVEST_SOURCE_CONTENT_DIR
    search.sourceTree = HARVEST_SOURCE_CONTENT_DIR;
#endif
    return search;
}

fs::path FindContent(const ContentSearch& search, std::vector<fs::path>& looked) {
    looked.clear();
    // A folder the player names is used as given: if it is wrong, the content error says so.
    if (!search.overridden.empty()) return search.overridden;
    std::vector<fs::path> candidates;
    // Resolves ".." in the text alone: /opt/game/bin with ../share becomes /opt/game/share.
    if (!search.executableFolder.empty())
        candidates.push_back((search.executableFolder / search.fromExecutable).lexically_normal());
    if (!search.sourceTree.empty()) candidates.push_back(search.sourceTree);
    for (const fs::path& candidate : candidates) {
        std::error_code error;
        // With the error_code overload, a folder that cannot be examined is a miss and not an
        // exception.
        if (fs::is_regular_file(candidate / "tuning.json", error)) return candidate;
        looked.push_back(candidate);
    }
    return {};
}

} // namespace HarvestApp
