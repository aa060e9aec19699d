// Options: the command line of harvest.
#pragma once

#include "Platform/Render/RenderQuality.h"

#include <cstdint>
#include <optional>
#include <string>

namespace HarvestApp {

struct Options {
    bool headless = false;
    std::optional<long long> frames;
    bool autoplay = false;
    /// With autoplay: the bot goes on to the next level at each win instead of ending a headless run.
    bool playOn = false;
    std::uint32_t seed = 1;
    /// Whether --seed was given: a replay then checks it against the seed it was recorded with.
    bool seedGiven = false;
    std::string savePath;
    /// A level file's name or path; empty: the shipped levels in their play order.
    std::string level;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    /// Whether --window or --fullscreen was given: the run's window mode then wins over the remembered one.
    bool windowModeGiven = false;
    /// A fixed render quality; none: "auto".
    std::optional<Platform::QualityLevel> quality;
    std::string screenshotPath;
    std::string recordPath;
    std::string replayPath;
    std::string dumpStatePath;
    std::string reportPath;
    std::string reportDataPath;
    bool stats = false;
};

/// Parses the command line. Returns an exit code to stop with (0 after --help or --version, 2 on a bad
/// argument or an output path that cannot be written, with one line on standard error), or nothing to
/// go on.
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

} // namespace HarvestApp
