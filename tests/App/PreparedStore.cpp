/*
 * Builds the store with SQLite in one script, so false means the open or some statement failed.
 */
#include "PreparedStore.h"

#include <sqlite3.h>
#include <string>

bool WritePreparedStore(const std::filesystem::path& store, const char* rows) {
    // A leftover journal or WAL could otherwise be applied to the new database.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(store.string() + suffix);
    sqlite3* db = nullptr;
    if (sqlite3_open(store.c_str(), &db) != SQLITE_OK) {
        // A failed sqlite3_open can still leave a handle to release.
        sqlite3_close(db);
        return false;
    }
    const std::string sql =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float')), "
        "value NOT NULL);"
        "INSERT INTO prefs VALUES " +
        std::string(rows) + ";";
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}
