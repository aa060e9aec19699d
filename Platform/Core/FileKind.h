// FileKind: what a path names when it is not a regular file. Every file the game reads or writes by
// name is a regular file: a device or a FIFO can hold a start for ever, and renaming or writing one
// (the game running as root) can damage the system.
#pragma once

#include <filesystem>
#include <string>

namespace Platform {

/// "a folder", "a FIFO", "a device", "a socket" or "not a regular file" when `path` (followed through
/// symbolic links) names something other than a regular file; empty for a regular file or nothing.
std::string IrregularFileKind(const std::filesystem::path& path);

} // namespace Platform
