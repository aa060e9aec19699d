#include "Platform/Store/StoreLock.h"

#include "Platform/Core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

namespace fs = std::filesystem;

fs::path StoreLock::PathFor(const fs::path& storePath) {
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::absolute(storePath, ec), ec);
    if (ec) resolved = storePath;
    return resolved.string() + ".lock";
}

StoreLock::StoreLock(const fs::path& storePath) {
    const fs::path lockPath = PathFor(storePath);
    std::error_code ec;
    fs::create_directories(lockPath.parent_path(), ec);
    _fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (_fd < 0) _fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (_fd < 0) {
        // A folder that cannot hold the lock file cannot hold the store's journal either: nothing can be
        // saved there, so two copies cannot write over each other.
        Log::Info("Progress store: cannot make the lock file '" + lockPath.string() + "' (" +
                  std::strerror(errno) + ")");
        return;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) return;
    _heldElsewhere = errno == EWOULDBLOCK;
    if (!_heldElsewhere)
        Log::Warning("Progress store: cannot lock '" + lockPath.string() + "' (" + std::strerror(errno) +
                     "); another copy of the game could use the same store");
    ::close(_fd);
    _fd = -1;
}

StoreLock::~StoreLock() {
    if (_fd >= 0) ::close(_fd);
}

} // namespace Platform
