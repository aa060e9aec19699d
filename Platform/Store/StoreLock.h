// StoreLock: keeps a second copy of the game off a progress store in use. An exclusive advisory lock
// (flock) on a lock file beside the store, held for as long as the object lives; the kernel drops it
// when the process ends, however it ends. A lock file rather than the store itself: the store may be
// moved aside and made anew during a run, and a POSIX lock of our own on the database would be dropped
// whenever SQLite closes a handle on it. Depends on nothing of the engine.
#pragma once

#include <filesystem>

namespace Platform {

class StoreLock {
public:
    /// Tries to take the lock for the store file at `storePath` (its folder is made when missing).
    explicit StoreLock(const std::filesystem::path& storePath);
    /// Releases the lock.
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    /// Another process holds the lock: the store is in use and must not be opened.
    bool HeldElsewhere() const { return _heldElsewhere; }

    /// The lock file of the store at `storePath`: beside the file the path leads to, so that every
    /// path to one store (a symbolic link, a relative path) meets the same lock.
    static std::filesystem::path PathFor(const std::filesystem::path& storePath);

private:
    int _fd = -1;
    bool _heldElsewhere = false;
};

} // namespace Platform
