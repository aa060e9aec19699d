#include "App/FileIdentity.h"

#include <sys/stat.h>

namespace HarvestApp {

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    constexpr int MostLinks = 40; // as the kernel's own limit on links in one lookup
    fs::path current = path;
    for (int links = 0; links <= MostLinks; ++links) {
        struct stat info {};
        if (::stat(current.c_str(), &info) == 0) return FileIdentity{info.st_dev, info.st_ino, {}};
        // A link to a file not made yet: writing through it makes the file it points at.
        if (::lstat(current.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            std::error_code ec;
            fs::path target = fs::read_symlink(current, ec);
            if (ec) return std::nullopt;
            current = target.is_absolute() ? target : current.parent_path() / target;
            continue;
        }
        const fs::path folder = current.parent_path().empty() ? fs::path(".") : current.parent_path();
        if (::stat(folder.c_str(), &info) != 0) return std::nullopt;
        return FileIdentity{info.st_dev, info.st_ino, current.filename().string()};
    }
    return std::nullopt;
}

} // namespace HarvestApp
