// Options: the command line of harvest.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace HarvestApp {

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    bool autoplay = false;
    std::uint32_t seed = 1;
    std::string savePath;
    std::string level = "meadow";
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    std::string screenshotPath;
    std::string recordPath;
    std::string replayPath;
    std::string dumpStatePath;
    bool stats = false;
};

/// Parses the command line. Returns an exit code to stop with (0 after --help or --version, 2 on a bad
/// argument or an output path that cannot be written, with one line on standard error), or nothing to
/// go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

} // namespace HarvestApp
