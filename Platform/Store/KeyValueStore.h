// KeyValueStore: the persistent progress store. Typed values (32-bit ints and floats) under string keys,
// held in memory and written to one SQLite file in a single transaction at each flush.
// Depends on Platform/Core (Log); SQLite is an implementation detail of KeyValueStore.cpp.
//
// File failures never reach the caller: a file that is not a valid store (not a database, damaged, a
// damaged key index, too short, a header SQLite cannot write, another program's tables) is moved aside
// to "<file>.corrupt-<unix time>" and the store starts empty; an empty (zero-byte) file holds no progress
// and is used as a new store; a path that names something other than a regular file (a device, a FIFO,
// a folder) is never opened, written or moved. A file that cannot be written (a read-only folder or
// mount, a full disk) is still read, and the store keeps every value in memory, logs once, keeps the
// changes pending and tries again at the next flush; once it can write again it writes every value,
// since the file may have missed some.
// A file that cannot be read at start (locked, no permission) is never written over blindly: the first
// flush reads it again and writes nothing while it stays unreadable; if it then holds saved progress,
// that progress is kept and nothing of this session is written to it (logged once); if it is empty or
// absent, saving goes on normally. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class KeyValueStore {
public:
    /// How SQLite journals a flush. A write-ahead log makes a flush one append (the desktop); a
    /// rollback journal leaves the store in its one file between flushes, for storage that copies
    /// files one at a time (the browser's IndexedDB).
    enum class Journal : std::uint8_t { WriteAhead, Rollback };

    /// A store that lives only in memory (tests, throw-away runs): flushes succeed and write nothing.
    KeyValueStore();
    /// Opens the store file at `path` (made absolute; missing parent directories are created) and
    /// loads every value into memory. Never fails: see the banner for what happens to a bad file.
    explicit KeyValueStore(const std::filesystem::path& path, Journal journal = Journal::WriteAhead);
    /// Flushes pending changes, then closes the file.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// `$XDG_DATA_HOME/harvest/progress.db` when that variable holds an absolute path, else
    /// `$HOME/.local/share/harvest/progress.db`; with neither, `progress.db` in the current directory
    /// (logged, since progress then depends on where the game was started).
    static std::filesystem::path DefaultPath();

    /// The int under `key`, or `defaultValue` when there is none. A float is rounded to nearest
    /// (halves to even) and clamped to the int range.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    /// The float under `key`, or `defaultValue` when there is none. An int converts to the nearest float.
    float GetFloat(std::string_view key, float defaultValue) const;
    /// Whether `key` holds a value of either kind.
    bool HasKey(std::string_view key) const;

    /// Stores an int under `key` at once (replacing a value of either kind); on disk at the next flush.
    void SetInt(std::string_view key, std::int32_t value);
    /// Stores a float under `key` at once. NaN and infinities are refused with a log line and the old
    /// value is kept, so a broken calculation cannot poison the saved progress.
    void SetFloat(std::string_view key, float value);

    /// Removes every key but those in `keep` at once; gone from the file at the next flush.
    void RemoveAllExcept(std::span<const std::string_view> keep);

    /// Writes every changed key to the file in one transaction. Does nothing when nothing changed.
    /// True when all values are on disk (always true for a memory-only store); false when the file
    /// could not be written, in which case the changes stay pending for the next flush, and for the
    /// rest of the session once the file turned out to hold progress this session could not read.
    /// Inside a batch it writes nothing and returns false while changes are pending.
    bool Flush();
    /// Starts a batch: flushes are put off until EndBatch, so a round of saves that each flush reaches
    /// the file as one transaction, all of it or none of it.
    void BeginBatch() { _inBatch = true; }
    /// Ends the batch (if one was begun) and flushes what it gathered; returns as Flush.
    bool EndBatch() {
        _inBatch = false;
        return Flush();
    }
    /// Whether some change has not reached the file yet.
    bool HasPendingChanges() const { return _pendingCount > 0; }
    /// Why the last flush did not reach the file; empty after one that did.
    const std::string& FailureReason() const { return _failure; }
    /// The file the store writes to (absolute); empty for a memory-only store.
    const std::filesystem::path& Path() const { return _path; }
    /// The files SQLite may keep beside the store file at `path`: its rollback journal, its write-ahead
    /// log and the log's shared memory. They belong to the store: moved aside with it, never written.
    static std::vector<std::filesystem::path> CompanionFiles(const std::filesystem::path& path);
    /// Write transactions committed by Flush since the store was made.
    std::uint64_t FlushTransactionCount() const { return _flushTransactions; }

private:
    enum class Kind : std::uint8_t { Int, Float };
    struct Entry {
        Kind kind = Kind::Int;
        std::int32_t intValue = 0;
        float floatValue = 0;
        bool pending = false;
        /// Removed in memory; the next flush deletes it from the file and forgets it.
        bool removed = false;
    };
    using EntryMap = std::map<std::string, Entry, std::less<>>;
    class Connection;

    Entry* Find(std::string_view key);
    /// Replaces the value under `key` (adding the key) and marks it pending.
    void Store(std::string_view key, Entry value);
    void MarkPending(Entry& entry);
    /// Opens the file for saving; with `into`, also reads every stored value into it. False with the
    /// reason in `failure` when the file cannot be opened for saving.
    bool Connect(EntryMap* into, std::string& failure);
    /// Reads every stored value into `into` from a file that cannot be opened for saving, without
    /// writing, creating or moving anything. False when it cannot be read either.
    bool ReadWithoutWriting(EntryMap& into);
    void ReportSkippedRows(const Connection& connection) const;
    /// The first flush after a failed read at start: true when the file may be written (it reads and is
    /// empty); false when it is still unreadable or holds progress that must not be written over.
    bool ReadBeforeFirstWrite();
    void ReportFailure(const std::string& reason);
    /// After a flush reached the file: nothing is pending and removed keys are forgotten.
    void ForgetWritten();

    std::filesystem::path _path; // empty: memory only
    Journal _journal = Journal::WriteAhead;
    EntryMap _entries;
    std::size_t _pendingCount = 0;
    std::unique_ptr<Connection> _connection;
    std::uint64_t _flushTransactions = 0;
    std::string _failure;
    bool _failureReported = false;
    bool _inBatch = false;
    bool _unread = false;     // the file could not be read at start and has not been read since
    bool _keepStored = false; // the file holds progress this session never read: never written to
};

} // namespace Platform
