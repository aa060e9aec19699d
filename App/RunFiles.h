// RunFiles: the check, before the first frame, that no file a run writes is one it must keep. An output
// (--record, --screenshot, --dump-state, --report, --report-data) may not name the progress store, a file
// SQLite keeps beside it, the store's lock, an input (the replay, a content file) or another output, and
// the store may not name an input. Paths are compared by the file they lead to, not by their spelling.
#pragma once

#include "App/Options.h"

#include <filesystem>
#include <string>
#include <vector>

namespace HarvestApp {

/// A file a run reads or writes, and how a message names it ("--report", "the tuning file", ...).
struct RunFile {
    std::string role;
    std::filesystem::path path;
};

/// The content files a run reads from `contentDirectory`: the tuning file and, when `levelPath` is empty,
/// the play order with every level file in its folder, else the level file at `levelPath`.
std::vector<RunFile> ContentFiles(const std::filesystem::path& contentDirectory,
                                  const std::string& levelPath);

/// True when the outputs of `options`, the store at `storePath` and the `inputs` (besides the replay)
/// keep apart as above; otherwise false after one line on standard error naming both.
bool CheckFilesApart(const Options& options, const std::filesystem::path& storePath,
                     const std::vector<RunFile>& inputs);

} // namespace HarvestApp
