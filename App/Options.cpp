/*
 * Turns the command line into an Options value in three stages: declaring the options, parsing,
 * and checking what the parser cannot judge by itself. Most values are written straight into the
 * caller's struct during the parse; those that need conversion or a test for presence go through
 * locals first. The first problem found prints a line and ends the function, so the struct may be
 * partly filled when a code is returned.
 */
#include "App/Options.h"

#include "App/OutputPaths.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <regex>

namespace HarvestApp {

// An empty result means the game should run. Otherwise the value is the exit code: 0 after help or
// version text, 2 for a command line that cannot be used.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App app{"Harvest: a small 3D action-farming game. Run over the plots, let the sickle cut the crops, "
                 "sell the produce, open new land."};
    app.set_version_flag("--version", std::string("harvest ") + HARVEST_VERSION);
    std::string window;
    // -1 stands for "not given". The range check below starts at 0, so a user cannot enter it, and
    // --frames 0 remains a real request.
    long long frames = -1;
    app.add_flag("--headless", options.headless, "no window, GPU or audio; fixed frame time of 1/60 s");
    app.add_option("--frames", frames, "quit normally (quit callbacks, flush) after N frames")
        ->check(CLI::Range(0LL, 1000000000LL));
    app.add_flag("--autoplay", options.autoplay,
                 "the built-in bot plays: it drags the pointer like a finger");
    app.add_flag("--play-on", options.playOn,
                 "with --autoplay: the bot goes on to the next level at each win (a headless run otherwise "
                 "ends on its first win)");
    // The option's handle is kept because its count tells whether it was given, even when the
    // value equals the default.
    CLI::Option* seed = app.add_option("--seed", options.seed, "random seed (a replay: the recorded one)");
    app.add_option("--save", options.savePath,
                   "progress store file (default: $XDG_DATA_HOME/harvest/progress.db)");
    CLI::Option* level = app.add_option(
        "--level", options.level,
        "level content: a name in Content/levels or a path to a .json file (default: the shipped levels in "
        "the order Content/playorder.json names)");
    CLI::Option* windowed = app.add_option(
        "--window", window, "start in a window of this size, WxH (default 540x960), whatever was remembered");
    CLI::Option* fullscreen = app.add_flag("--fullscreen", options.fullscreen,
                                           "start in fullscreen (F11 toggles), whatever was remembered");
    // Read as text so that the parser can refuse unknown names; it is converted once parsing has
    // succeeded.
    std::string quality = "auto";
    app.add_option("--quality", quality,
                   "render quality: high, medium, low, or auto (the default: steps by the frame time)")
        ->check(CLI::IsMember({"high", "medium", "low", "auto"}));
    app.add_option("--screenshot", options.screenshotPath,
                   "write the last rendered frame as PNG before quitting");
    app.add_option("--record", options.recordPath, "write the pointer input, frame by frame");
    app.add_option("--replay", options.replayPath, "play back recorded pointer input");
    app.add_option("--dump-state", options.dumpStatePath,
                   "write the game state as JSON at exit (- for stdout)");
    app.add_option("--report", options.reportPath,
                   "after the run, write the balance report: one self-contained HTML page");
    app.add_option("--report-data", options.reportDataPath,
                   "after the run, write the balance report's data as JSON (merged by harvest-balance)");
    app.add_flag("--stats", options.stats, "print one last line of frame statistics");
    try {
        // This fills the bound variables, so the locals and handles are read only below it. Help
        // and version requests arrive as exceptions too; both derive from ParseError and must be
        // caught before it, or they would be reported as errors.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::CallForVersion& e) {
        // The exception's text is the version string set above.
        std::printf("%s\n", e.what());
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "harvest: %s (see --help)\n", e.what());
        return 2;
    }
    if (frames >= 0) options.frames = frames;
    options.seedGiven = seed->count() > 0;
    // Either option is enough to mark the window mode as chosen on the command line.
    options.windowModeGiven = windowed->count() > 0 || fullscreen->count() > 0;
    options.quality = Platform::ParseQualityLevel(quality);
    // Only a level given as an empty string is refused; leaving the option out is allowed.
    if (level->count() > 0 && options.level.empty()) {
        std::fprintf(stderr, "harvest: --level needs a level name or a path to a .json file\n");
        return 2;
    }
    if (!window.empty()) {
        std::smatch match;
        // The whole text must match. At most five digits per side keep the numbers at 99999 or
        // less, so the conversions below cannot overflow an int.
        static const std::regex pattern("([0-9]{2,5})x([0-9]{2,5})");
        if (!std::regex_match(window, match, pattern)) {
            std::fprintf(stderr, "harvest: --window must look like 540x960, not '%s'\n", window.c_str());
            return 2;
        }
        options.windowWidth = std::stoi(match[1]);
        options.windowHeight = std::stoi(match[2]);
        // The pattern alone lets through sizes such as 50x900 or 99999x960; this check refuses
        // both.
        if (options.windowWidth < 64 || options.windowHeight < 64 || options.windowWidth > 16384 ||
            options.windowHeight > 16384) {
            std::fprintf(stderr, "harvest: --window sizes must be from 64 to 16384 pixels\n");
            return 2;
        }
    }
    if (!options.recordPath.empty() && !options.replayPath.empty()) {
        std::fprintf(stderr, "harvest: --record and --replay cannot be used together\n");
        return 2;
    }
    if (options.headless && !options.screenshotPath.empty()) {
        std::fprintf(stderr, "harvest: --screenshot needs the window; a headless run renders nothing\n");
        return 2;
    }
    // Every file written at the end is checked now, so that a long run is not lost to a typo.
    const bool dumpToFile = options.dumpStatePath != "-";
    // The checks stop at the first one that fails, so later paths are not examined.
    if (!CheckOutputOption("--record", options.recordPath) ||
        !CheckOutputOption("--screenshot", options.screenshotPath) ||
        (dumpToFile && !CheckOutputOption("--dump-state", options.dumpStatePath)))
        return 2;
    return std::nullopt;
}

} // namespace HarvestApp
