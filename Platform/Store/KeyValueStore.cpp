#include "Platform/Store/KeyValueStore.h"

#include "Platform/Core/FileKind.h"
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>

namespace Platform {

namespace {

namespace fs = std::filesystem;

// The bits of a float (std::bit_cast is missing from the browser build's standard library).
std::uint32_t FloatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

constexpr const char* CreateTableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK "
                                       "(kind IN ('int','float')), value NOT NULL)";
constexpr const char* UpsertSql =
    "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

bool IsNotAStore(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The first statement on a file is fixed SQL that reads only SQLite's own header and schema, so a plain
// error there ("unsupported file format", a schema format SQLite does not know) comes from the file.
bool IsNotAStoreAtFirstRead(int code) {
    int primary = code & 0xff;
    return IsNotAStore(code) || primary == SQLITE_ERROR || primary == SQLITE_FORMAT;
}

// SQLite's own checks let two kinds of damage through: a short file (it reads one of a few bytes as an
// empty database and writes over it) and a header whose write version (byte 18) it does not know (it
// then opens the file read-only, so every save would fail). Run after SQLite's first statement, which
// rolls back a transaction a killed process left, so the file is seen as SQLite will use it.
// Returns why the file is not a store, or an empty string; an empty (zero-byte) file is a new store.
std::string HeaderDamage(const fs::path& path) {
    constexpr std::size_t SmallestPage = 512;
    std::ifstream in(path, std::ios::binary);
    unsigned char header[20] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    std::streamsize got = in.gcount();
    if (got == 0) return {};
    std::error_code ec;
    std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size < SmallestPage)
        return "it is too short to be a database (" + std::to_string(size) + " bytes)";
    if (got < static_cast<std::streamsize>(sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
        return "it has no database header";
    for (int offset : {18, 19})
        if (header[offset] != 1 && header[offset] != 2)
            return "its header holds an unknown file format version (" + std::to_string(header[offset]) + ")";
    return {};
}

std::string Quoted(const fs::path& path) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about "'" + string + "'".
    std::string text = "'";
    text += path.string();
    text += '\'';
    return text;
}

// Nearest int, halves to even, clamped to the int range; `value` is finite (the store refuses others).
std::int32_t RoundToInt(float value) {
    double v = value;
    double r = std::floor(v);
    double fraction = v - r;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

// The URI that opens `path` (absolute) for reading; every byte a URI could read as syntax is escaped,
// so no file name can add parameters of its own.
std::string ReadingUri(const fs::path& path, bool immutable) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 15];
        }
    }
    uri += immutable ? "?mode=ro&immutable=1" : "?mode=ro";
    return uri;
}

// Whether a write-ahead log beside the store holds commits the file itself may lack: an immutable
// read would then miss them.
bool WriteAheadLogHasData(const fs::path& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path.string() + "-wal", ec);
    return !ec && size > 0;
}

// Renames a bad store file (and any journal beside it, which must not be replayed onto the fresh file)
// to "<file>.corrupt-<unix time>", adding "-2", "-3", ... rather than replace an earlier one.
// Returns the new name, or an empty path when the file could not be moved.
fs::path MoveAside(const fs::path& path) {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string stem = path.string() + ".corrupt-" + std::to_string(seconds);
    fs::path target = stem;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n)
        target = stem + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return {};
    for (const fs::path& companion : KeyValueStore::CompanionFiles(path))
        if (fs::exists(companion, ec))
            fs::rename(companion, target.string() + companion.string().substr(path.string().size()), ec);
    return target;
}

} // namespace

// One open, checked SQLite file with the statements a flush needs.
class KeyValueStore::Connection {
public:
    enum class Status { Ready, NotAStore, Unusable };
    /// How the file is opened: for saving, or only to read it where it cannot be written (a read-only
    /// folder or mount, a full disk). Immutable reads the file without SQLite's shared-memory file, which
    /// such a place cannot hold; it is used only when no write-ahead log holds data the file lacks.
    enum class Access { ReadWrite, ReadOnly, Immutable };

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        _begin.reset();
        _commit.reset();
        _upsert.reset();
        _delete.reset();
        // Closing rolls back a transaction a failed flush left open.
        if (_db) sqlite3_close_v2(_db);
    }

    /// Opens the file at `path`, checks that it is a store (creating the table in a new file opened for
    /// saving) and, when `into` is given, reads every valid row into it. Only a regular file (or none,
    /// when saving) is opened: a device, a FIFO or a folder is never read, written or moved aside.
    Status Open(const fs::path& path, Journal journal, EntryMap* into, Access access = Access::ReadWrite) {
        const bool writing = access == Access::ReadWrite;
        if (std::string kind = IrregularFileKind(path); !kind.empty())
            return Fail(Status::Unusable, "it is " + kind + ", not a regular file");
        std::error_code ec;
        if (writing && path.has_parent_path()) {
            fs::create_directories(path.parent_path(), ec);
            if (ec) return Fail(Status::Unusable, "cannot create its folder: " + ec.message());
        }
        int code =
            writing ? sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                    : sqlite3_open_v2(ReadingUri(path, access == Access::Immutable).c_str(), &_db,
                                      SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (code != SQLITE_OK)
            return Fail(Status::Unusable, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
        sqlite3_extended_result_codes(_db, 1);
        // Another copy of the game may hold the file for a moment; wait briefly rather than fail at once.
        sqlite3_busy_timeout(_db, 200);
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0)
            return Fail(Status::Unusable, "the file vanished while opening");
        _device = info.st_dev;
        _inode = info.st_ino;

        if (Status s = CheckIntegrity(); s != Status::Ready) return s;
        if (std::string damage = HeaderDamage(path); !damage.empty()) return Fail(Status::NotAStore, damage);
        if (Status s = CheckTable(writing); s != Status::Ready) return s;
        if (into && _hasTable)
            if (Status s = ReadRows(*into); s != Status::Ready) return s;
        if (!writing) return Status::Ready;
        // A write-ahead log with normal syncing makes a flush one append to the log instead of several
        // waits for the disk (a fraction of a millisecond, not tens, on a save during play). A killed
        // process loses nothing committed; a power cut may lose the last saves, never the file. The
        // rollback journal is gone again once a flush commits, so the file alone holds every save.
        const char* journalSql = journal == Journal::Rollback
                                     ? "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL"
                                     : "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
        if (sqlite3_exec(_db, journalSql, nullptr, nullptr, nullptr) != SQLITE_OK)
            return FailWithCode(sqlite3_extended_errcode(_db));
        if (!Prepare("BEGIN IMMEDIATE", _begin) || !Prepare("COMMIT", _commit) ||
            !Prepare(UpsertSql, _upsert) || !Prepare(DeleteSql, _delete))
            return Fail(Status::Unusable, sqlite3_errmsg(_db));
        sqlite3_commit_hook(
            _db,
            [](void* self) {
                ++static_cast<Connection*>(self)->_commits;
                return 0;
            },
            this);
        return Status::Ready;
    }

    /// Whether the path still names the file this connection writes to. SQLite refuses to write a file
    /// deleted or replaced while open; noticing it first lets the same flush reopen the path (making a
    /// vanished folder again) instead of failing, which matters for the one flush at quit.
    bool StillAt(const fs::path& path) const {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && info.st_dev == _device && info.st_ino == _inode;
    }

    /// Writes the pending entries in one transaction. False (with Error() set) when anything failed;
    /// the transaction is then left for the destructor to roll back.
    bool Write(const EntryMap& entries) {
        if (!Step(_begin.get())) return false;
        for (const auto& [key, entry] : entries) {
            if (!entry.pending) continue;
            if (entry.removed) {
                sqlite3_stmt* remove = _delete.get();
                sqlite3_bind_text64(remove, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
                if (!Step(remove)) return false;
                continue;
            }
            sqlite3_stmt* upsert = _upsert.get();
            sqlite3_bind_text64(upsert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_text(upsert, 2, entry.kind == Kind::Int ? "int" : "float", -1, SQLITE_STATIC);
            if (entry.kind == Kind::Int)
                sqlite3_bind_int(upsert, 3, entry.intValue);
            else
                sqlite3_bind_double(upsert, 3, entry.floatValue);
            if (!Step(upsert)) return false;
        }
        return Step(_commit.get());
    }

    std::uint64_t Commits() const { return _commits; }
    /// Whether the last failure came from a lock another connection holds.
    bool WasBusy() const {
        const int primary = _db ? sqlite3_errcode(_db) & 0xff : SQLITE_OK;
        return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    }
    const std::string& Error() const { return _error; }
    std::size_t SkippedRows() const { return _skippedRows; }

private:
    Status Fail(Status status, std::string reason) {
        _error = std::move(reason);
        return status;
    }
    // Classifies the last SQLite failure: a damaged or foreign file is not a store; anything else
    // (I/O, locks, no space) is a location we cannot use right now.
    Status FailWithCode(int code) {
        return Fail(IsNotAStore(code) ? Status::NotAStore : Status::Unusable, sqlite3_errmsg(_db));
    }

    bool Prepare(const char* sql, Statement& out) {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(_db, sql, -1, &statement, nullptr);
        out.reset(statement);
        _lastCode = code;
        return code == SQLITE_OK;
    }

    bool Step(sqlite3_stmt* statement) {
        int code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code == SQLITE_DONE) return true;
        _error = sqlite3_errmsg(_db);
        return false;
    }

    // The full check, not the quick one: only it compares the key index with the rows, and a damaged
    // index lets every later save add a second row for the same key. A store is a few pages.
    Status CheckIntegrity() {
        Statement check;
        auto failFirstRead = [this](int code) {
            return Fail(IsNotAStoreAtFirstRead(code) ? Status::NotAStore : Status::Unusable,
                        sqlite3_errmsg(_db));
        };
        if (!Prepare("PRAGMA integrity_check", check)) return failFirstRead(_lastCode);
        int code = sqlite3_step(check.get());
        if (code != SQLITE_ROW) return failFirstRead(code);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string_view(verdict) != "ok")
            return Fail(Status::NotAStore, "the file is damaged");
        return Status::Ready;
    }

    // A store holds a table `prefs` with the columns key (text primary key), kind and value (both
    // required). An empty file gets the table when it is opened for saving, and reads as an empty store
    // otherwise; a database of something else is not a store.
    Status CheckTable(bool writing) {
        Statement objects;
        if (!Prepare("SELECT type, name FROM sqlite_master", objects)) return FailWithCode(_lastCode);
        std::string prefsType;
        bool others = false;
        int code;
        while ((code = sqlite3_step(objects.get())) == SQLITE_ROW) {
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(objects.get(), 0));
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(objects.get(), 1));
            std::string_view nameView = name ? name : "";
            if (nameView.starts_with("sqlite_")) continue; // SQLite's own bookkeeping
            if (sqlite3_stricmp(name ? name : "", "prefs") == 0)
                prefsType = type ? type : "";
            else
                others = true;
        }
        if (code != SQLITE_DONE) return FailWithCode(code);
        objects.reset();

        if (prefsType.empty()) {
            if (others) return Fail(Status::NotAStore, "it holds other tables and no prefs table");
            if (!writing) return Status::Ready;
            Statement create;
            if (!Prepare(CreateTableSql, create)) return FailWithCode(_lastCode);
            code = sqlite3_step(create.get());
            _hasTable = code == SQLITE_DONE;
            return _hasTable ? Status::Ready : FailWithCode(code);
        }
        if (prefsType != "table") return Fail(Status::NotAStore, "its prefs entry is not a table");

        struct Expected {
            const char* name;
            bool text;
            bool primaryKey;
            bool notNull;
        };
        static constexpr Expected columns[] = {
            {"key", true, true, false}, {"kind", false, false, true}, {"value", false, false, true}};
        Statement info;
        if (!Prepare("PRAGMA table_info(prefs)", info)) return FailWithCode(_lastCode);
        std::size_t index = 0;
        bool shapeOk = true;
        while ((code = sqlite3_step(info.get())) == SQLITE_ROW) {
            if (index >= std::size(columns)) {
                shapeOk = false;
                ++index;
                continue;
            }
            const Expected& want = columns[index++];
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
            bool notNull = sqlite3_column_int(info.get(), 3) != 0;
            bool primaryKey = sqlite3_column_int(info.get(), 5) == 1;
            if (!name || sqlite3_stricmp(name, want.name) != 0 || primaryKey != want.primaryKey ||
                (want.notNull && !notNull) || (want.text && (!type || sqlite3_stricmp(type, "TEXT") != 0)))
                shapeOk = false;
        }
        if (code != SQLITE_DONE) return FailWithCode(code);
        if (!shapeOk || index != std::size(columns))
            return Fail(Status::NotAStore, "its prefs table has the wrong columns");
        _hasTable = true;
        return Status::Ready;
    }

    // Rows a hand edit or another program could have left (a null key, a value of the wrong type or
    // out of range) are skipped and counted, so one bad value does not cost the rest of the progress.
    Status ReadRows(EntryMap& into) {
        Statement rows;
        if (!Prepare("SELECT key, kind, value FROM prefs", rows)) return FailWithCode(_lastCode);
        sqlite3_stmt* row = rows.get();
        int code;
        while ((code = sqlite3_step(row)) == SQLITE_ROW) {
            const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            std::size_t keyLength = static_cast<std::size_t>(sqlite3_column_bytes(row, 0));
            const auto* kindText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
            std::string_view kind = kindText ? kindText : "";
            int valueType = sqlite3_column_type(row, 2);
            Entry entry;
            if (keyText && kind == "int" && valueType == SQLITE_INTEGER) {
                sqlite3_int64 value = sqlite3_column_int64(row, 2);
                if (value < std::numeric_limits<std::int32_t>::min() ||
                    value > std::numeric_limits<std::int32_t>::max()) {
                    ++_skippedRows;
                    continue;
                }
                entry.kind = Kind::Int;
                entry.intValue = static_cast<std::int32_t>(value);
            } else if (keyText && kind == "float" &&
                       (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
                double value = sqlite3_column_double(row, 2);
                if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
                    ++_skippedRows;
                    continue;
                }
                entry.kind = Kind::Float;
                entry.floatValue = static_cast<float>(value);
            } else {
                ++_skippedRows;
                continue;
            }
            into.insert_or_assign(std::string(keyText, keyLength), entry);
        }
        if (code != SQLITE_DONE) return FailWithCode(code);
        return Status::Ready;
    }

    sqlite3* _db = nullptr;
    Statement _begin;
    Statement _commit;
    Statement _upsert;
    Statement _delete;
    int _lastCode = SQLITE_OK;
    std::uint64_t _commits = 0;
    std::size_t _skippedRows = 0;
    std::string _error;
    bool _hasTable = false;
    dev_t _device = 0;
    ino_t _inode = 0;
};

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const fs::path& path, Journal journal) : _journal(journal) {
    // An absolute path never starts with "file:" and is never ":memory:", so SQLite cannot read the
    // chosen save location as a URI or as an in-memory database.
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    _path = ec ? fs::path(".") / path : absolute;
    std::string failure;
    if (Connect(&_entries, failure)) return;
    // Where the file cannot be written (a read-only folder or mount, a full disk) it may still be read:
    // play goes on from the stored progress, and saving is retried at every flush.
    _unread = !ReadWithoutWriting(_entries);
    ReportFailure(failure);
}

KeyValueStore::~KeyValueStore() {
    _inBatch = false;
    Flush();
}

std::vector<fs::path> KeyValueStore::CompanionFiles(const fs::path& path) {
    return {path.string() + "-journal", path.string() + "-wal", path.string() + "-shm"};
}

fs::path KeyValueStore::DefaultPath() {
    const fs::path tail = fs::path("harvest") / "progress.db";
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return data / tail;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / tail;
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    fs::path fallback = (ec ? fs::path(".") : here) / "progress.db";
    Log::Warning("Progress store: HOME is not set; saving progress to " + Quoted(fallback));
    return fallback;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end() || it->second.removed) return defaultValue;
    return it->second.kind == Kind::Int ? it->second.intValue : RoundToInt(it->second.floatValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _entries.find(key);
    if (it == _entries.end() || it->second.removed) return defaultValue;
    return it->second.kind == Kind::Float ? it->second.floatValue : static_cast<float>(it->second.intValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    auto it = _entries.find(key);
    return it != _entries.end() && !it->second.removed;
}

void KeyValueStore::RemoveAllExcept(std::span<const std::string_view> keep) {
    for (auto& [key, entry] : _entries) {
        if (entry.removed || std::find(keep.begin(), keep.end(), key) != keep.end()) continue;
        entry.removed = true;
        MarkPending(entry);
    }
}

KeyValueStore::Entry* KeyValueStore::Find(std::string_view key) {
    auto it = _entries.find(key);
    return it == _entries.end() || it->second.removed ? nullptr : &it->second;
}

void KeyValueStore::Store(std::string_view key, Entry value) {
    auto it = _entries.find(key);
    Entry* entry =
        it != _entries.end() ? &it->second : &_entries.emplace(std::string(key), Entry{}).first->second;
    bool pending = entry->pending;
    *entry = value;
    entry->pending = pending;
    MarkPending(*entry);
}

void KeyValueStore::MarkPending(Entry& entry) {
    if (entry.pending) return;
    entry.pending = true;
    ++_pendingCount;
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    if (const Entry* entry = Find(key); entry && entry->kind == Kind::Int && entry->intValue == value) return;
    Store(key, Entry{Kind::Int, value, 0, false});
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Progress store: refused to store " +
                     std::string(std::isnan(value) ? "NaN" : "an infinity") + " under '" + std::string(key) +
                     "'; the old value is kept");
        return;
    }
    // Compared by bits, so that 0 and -0 count as different values.
    if (const Entry* entry = Find(key);
        entry && entry->kind == Kind::Float && FloatBits(entry->floatValue) == FloatBits(value))
        return;
    Store(key, Entry{Kind::Float, 0, value, false});
}

bool KeyValueStore::Connect(EntryMap* into, std::string& failure) {
    EntryMap loaded;
    auto connection = std::make_unique<Connection>();
    auto status = connection->Open(_path, _journal, into ? &loaded : nullptr);
    if (status == Connection::Status::NotAStore) {
        std::string reason = connection->Error();
        connection.reset(); // the file must be closed before it can be moved
        loaded.clear();
        fs::path movedTo = MoveAside(_path);
        if (movedTo.empty()) {
            failure = "it is not a valid store (" + reason + ") and could not be moved aside";
            return false;
        }
        Log::Warning("Progress store: " + Quoted(_path) + " is not a valid store (" + reason +
                     "); moved it to " + Quoted(movedTo) + " and started with fresh progress");
        connection = std::make_unique<Connection>();
        status = connection->Open(_path, _journal, nullptr);
    }
    if (status != Connection::Status::Ready) {
        failure = connection->Error();
        return false;
    }
    ReportSkippedRows(*connection);
    if (into) *into = std::move(loaded);
    _connection = std::move(connection);
    return true;
}

bool KeyValueStore::ReadWithoutWriting(EntryMap& into) {
    Connection readOnly;
    EntryMap loaded;
    auto status = readOnly.Open(_path, _journal, &loaded, Connection::Access::ReadOnly);
    // Immutable skips SQLite's locks: never while another program holds the file, and never while a
    // journal or log beside it holds changes the file itself lacks.
    if (status == Connection::Status::Unusable && !readOnly.WasBusy() && !WriteAheadLogHasData(_path) &&
        !fs::exists(_path.string() + "-journal")) {
        Connection immutable;
        loaded.clear();
        status = immutable.Open(_path, _journal, &loaded, Connection::Access::Immutable);
        if (status == Connection::Status::Ready) ReportSkippedRows(immutable);
    } else if (status == Connection::Status::Ready) {
        ReportSkippedRows(readOnly);
    }
    if (status != Connection::Status::Ready) return false;
    into = std::move(loaded);
    return true;
}

void KeyValueStore::ReportSkippedRows(const Connection& connection) const {
    if (connection.SkippedRows() > 0)
        Log::Warning("Progress store: ignored " + std::to_string(connection.SkippedRows()) +
                     " unreadable entries in " + Quoted(_path));
}

bool KeyValueStore::ReadBeforeFirstWrite() {
    EntryMap stored;
    std::string failure;
    // Still unreadable: nothing is written, the next flush tries again. Readable but not writable: this
    // session cannot save, and progress found there is kept as below.
    if (!Connect(&stored, failure) && !ReadWithoutWriting(stored)) {
        ReportFailure(failure);
        return false;
    }
    _unread = false;
    if (stored.empty()) {
        if (_connection) return true; // nothing to lose: this session's values are the progress
        ReportFailure(failure);
        return false;
    }
    // The file holds progress this session never saw; writing would replace it with what was played
    // from defaults. The stored progress wins, and stays as it is for the next start.
    _connection.reset();
    _keepStored = true;
    _failure = "it holds progress this session could not read at start";
    Log::Warning("Progress store: " + Quoted(_path) +
                 " could not be read at start and now holds saved progress; the progress of this session "
                 "is not saved over it");
    return false;
}

bool KeyValueStore::Flush() {
    if (_pendingCount == 0) return true;
    if (_inBatch) return false;
    if (_path.empty()) {
        ForgetWritten();
        return true;
    }
    if (_keepStored) return false;
    if (_connection && !_connection->StillAt(_path)) _connection.reset();
    if (!_connection) {
        std::string failure;
        if (_unread) {
            if (!ReadBeforeFirstWrite()) return false;
        } else if (!Connect(nullptr, failure)) {
            ReportFailure(failure);
            return false;
        }
        // The file may not hold what memory holds (it was missing, replaced or never read): write it all.
        for (auto& [key, entry] : _entries)
            MarkPending(entry);
    }
    std::uint64_t commitsBefore = _connection->Commits();
    if (!_connection->Write(_entries)) {
        std::string reason = _connection->Error();
        _connection.reset();
        ReportFailure(reason);
        return false;
    }
    _flushTransactions += _connection->Commits() - commitsBefore;
    ForgetWritten();
    _failure.clear();
    if (_failureReported) {
        _failureReported = false;
        Log::Info("Progress store: saving to " + Quoted(_path) + " works again");
    }
    return true;
}

void KeyValueStore::ForgetWritten() {
    std::erase_if(_entries, [](const auto& item) { return item.second.removed; });
    for (auto& [key, entry] : _entries)
        entry.pending = false;
    _pendingCount = 0;
}

void KeyValueStore::ReportFailure(const std::string& reason) {
    _failure = reason;
    if (_failureReported) return;
    _failureReported = true;
    if (_unread)
        Log::Error("Progress store: cannot read " + Quoted(_path) + " (" + reason +
                   "); playing from defaults, and the file is read again before anything is saved to it");
    else
        Log::Error("Progress store: cannot save to " + Quoted(_path) + " (" + reason +
                   "); progress is kept in memory and saving is retried at the next flush");
}

} // namespace Platform
