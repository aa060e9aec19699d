/*
 * Classifies a path by one stat call and a chain of mode tests; a failed stat gives the same empty
 * string as a regular file.
 */
#include "Platform/Core/FileKind.h"

#include <sys/stat.h>

namespace Platform {

std::string IrregularFileKind(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    if (S_ISDIR(info.st_mode)) return "a folder";
    if (S_ISFIFO(info.st_mode)) return "a FIFO";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
    if (S_ISSOCK(info.st_mode)) return "a socket";
    return "not a regular file";
}

} // namespace Platform
