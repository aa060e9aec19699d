// OutputPaths: the checks behind every file the executable writes. Output paths are checked before the
// first frame, so a typo in a folder name fails at once instead of after a long run; the writes at the
// end check every step (open, write, flush, close), so a full disk is an error and never a silent loss.
#pragma once

#include <string>
#include <string_view>

namespace HarvestApp {

/// Whether a file can be written at `path`: the path names a regular file or nothing (never a folder, a
/// FIFO or a device), an existing file is writable, a new file's folder exists and is writable. Empty when it
/// can; otherwise the reason, e.g. "the folder /tmp/nowhere does not exist".
std::string OutputPathProblem(const std::string& path);

/// Checks the output path given to a command line `option`; an empty path (the option is not used)
/// passes. False, with one line on standard error naming the option, the path and the problem, when the
/// path cannot be written.
bool CheckOutputOption(const char* option, const std::string& path);

/// Writes `text` to the file at `path`, replacing it. Empty on success; otherwise the reason (from the
/// failing step: open, write, flush or close).
std::string WriteTextFile(const std::string& path, std::string_view text);

/// Flushes and closes standard output at exit. Returns `exitCode`, or 1 (with one line on standard
/// error) when something written to standard output did not arrive, a full device for one.
int FinishStandardOutput(int exitCode);

} // namespace HarvestApp
