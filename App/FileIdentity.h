// FileIdentity: which file a path leads to, however it is spelled (relative, through symbolic links,
// a hard link), so that two paths can be compared before either file is written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace HarvestApp {

struct FileIdentity {
    /// Device and inode of the file, or of its folder when the file does not exist yet.
    dev_t device = 0;
    ino_t inode = 0;
    /// Empty for an existing file; otherwise the name the file will have in that folder.
    std::string name;
    bool operator==(const FileIdentity&) const = default;
};

/// The file `path` leads to, following symbolic links, also one that points at a file not made yet.
/// Nothing when neither the file nor its folder exists (or the links go round in a circle).
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

} // namespace HarvestApp
