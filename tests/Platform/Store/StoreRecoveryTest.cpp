/*
 * Checks what the store does when its file is invalid, partly readable, out of reach or replaced
 * while open. A case builds or breaks the file with SQL or raw bytes, lets a store work on it, and
 * judges the result by a fresh store, the folder's contents and the log. Invalid files are moved
 * aside and replaced, usable ones are kept, and single bad rows are dropped. While the location
 * fails, values stay in memory and pending until a later flush succeeds.
 */
#include "Platform/Store/KeyValueStore.h"
#include "StoreFixture.h"

#include <functional>

using namespace Platform;
using namespace StoreTests;

namespace {

// The value column has no declared type, so SQLite keeps what it is given; that is how text,
// fractions and blobs can sit under the kinds 'int' and 'float' in the row test.
constexpr const char* GoodTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK "
                                  "(kind IN ('int','float')), value NOT NULL);";

void WriteValidStore(const fs::path& path) {
    // Nothing is flushed here: the value is written when the store closes on return, so callers
    // damage a finished file.
    KeyValueStore store(path);
    store.SetInt("GoldAmount", 500);
}

// A valid store whose key index no longer matches its rows: the index's copy of the key (the last one in
// the file) is changed, so SQLite's lookups miss the row while every page still reads.
void WriteStoreWithDamagedKeyIndex(const fs::path& path) {
    WriteValidStore(path);
    const std::size_t indexCopy = ReadBytes(path).rfind("GoldAmount");
    ASSERT_NE(indexCopy, std::string::npos);
    // The replacement has the same 10 bytes but for the last letter, so no length or offset on the
    // page changes.
    WriteBytes(path, "GoldAmounu", indexCopy);
}

// A valid store holding one value, with `bytes` written over it at `offset` (pages are 4096 bytes; the
// database header is the first 100).
std::function<void(const fs::path&)> StoreWith(std::string bytes, std::size_t offset) {
    return [bytes, offset](const fs::path& p) {
        WriteValidStore(p);
        WriteBytes(p, bytes, offset);
    };
}

// The length of 16 is given because the closing zero byte belongs to the signature. With 84 more
// zero bytes it makes a header of exactly 100 bytes.
const std::string Magic("SQLite format 3\0", 16);

TEST_F(StoreTest, InvalidFilesAreMovedAsideAndTheStoreStartsFresh) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // The cases run from files that are no database, through damage to header, pages or index, to
    // intact databases whose prefs does not fit. Offset 16 holds the page size as two big-endian
    // bytes, here 3, which is no power of two; offset 4096 starts the second page.
    const Case cases[] = {
        {"text file", [](const fs::path& p) { WriteBytes(p, "GoldAmount=500\nWheatAmount=20\n"); }},
        {"damaged page", StoreWith(std::string(4096, '\x5A'), 4096)},
        {"damaged header",
         [](const fs::path& p) {
             RunSql(p, GoodTable);
             // These 16 bytes replace just the signature; the rest is still an intact database.
             WriteBytes(p, "garbage garbage!", 0);
         }},
        {"one byte", [](const fs::path& p) { WriteBytes(p, "\x01"); }},
        {"a header and nothing more",
         [](const fs::path& p) { WriteBytes(p, Magic + std::string(84, '\0')); }},
        {"truncated in its second page",
         [](const fs::path& p) {
             WriteValidStore(p);
             fs::resize_file(p, 4096 + 100);
         }},
        {"header with a bad page size", StoreWith(std::string("\x00\x03", 2), 16)},
        {"header with an unknown write version", StoreWith("\x03", 18)},
        {"header with an unknown read version", StoreWith("\x03", 19)},
        {"header with an unknown schema format", StoreWith(std::string("\0\0\0\x09", 4), 44)},
        {"garbage after the header", StoreWith(std::string(3000, '\x77'), 100)},
        {"a key index that misses a row", WriteStoreWithDamagedKeyIndex},
        {"another program's database",
         [](const fs::path& p) { RunSql(p, "CREATE TABLE scores(id INTEGER);"); }},
        {"prefs with missing columns",
         [](const fs::path& p) { RunSql(p, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"); }},
        {"prefs with an integer key",
         [](const fs::path& p) {
             RunSql(p, "CREATE TABLE prefs(key INTEGER PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);");
         }},
        {"prefs as a view",
         [](const fs::path& p) {
             RunSql(p, "CREATE VIEW prefs AS SELECT 1 AS key, 2 AS kind, 3 AS value;");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty folder, so files moved aside by the previous one cannot upset
        // the count of one.
        fs::remove_all(dir);
        fs::create_directories(dir);
        logs.clear();
        c.make(file);
        const std::string original = ReadBytes(file);
        {
            KeyValueStore store(file);
            EXPECT_FALSE(store.HasKey("GoldAmount"));
            store.SetInt("GoldAmount", 7);
            EXPECT_TRUE(store.Flush());
        }
        EXPECT_EQ(CountLogs(LogType::Warning, "moved it to"), 1u);
        EXPECT_EQ(CountLogs(LogType::Error), 0u);
        auto moved = FilesNamed("progress.db.corrupt-");
        EXPECT_EQ(moved.size(), 1u);
        // A failed EXPECT_EQ does not stop the test, so the size is checked again before indexing.
        if (moved.size() == 1) {
            EXPECT_EQ(ReadBytes(moved[0]), original);
        }
        EXPECT_EQ(KeyValueStore(file).GetInt("GoldAmount", 0), 7);
    }
}

TEST_F(StoreTest, ASecondBadFileDoesNotReplaceTheFirstMovedAside) {
    for (const char* text : {"first", "second"}) {
        WriteBytes(file, std::string(text) + " file that is not a database");
        KeyValueStore store(file);
    }
    auto moved = FilesNamed(".corrupt-");
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_NE(ReadBytes(moved[0]), ReadBytes(moved[1]));
}

TEST_F(StoreTest, UsableFilesAreKept) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // An empty file counts as a new store, not as damage; a database without tables can still take
    // values; and a table beside a fitting prefs is no reason to reject the file.
    const Case cases[] = {
        {"empty file", [](const fs::path& p) { WriteBytes(p, ""); }},
        {"empty database", [](const fs::path& p) { RunSql(p, "PRAGMA user_version = 1;"); }},
        {"store with an extra table",
         [](const fs::path& p) {
             RunSql(p, GoodTable);
             RunSql(p, "CREATE TABLE notes(text); INSERT INTO prefs VALUES ('GoldAmount', 'int', 3);");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        logs.clear();
        c.make(file);
        {
            KeyValueStore store(file);
            store.SetInt("WheatAmount", 4);
        }
        KeyValueStore reopened(file);
        EXPECT_EQ(reopened.GetInt("WheatAmount", 0), 4);
        EXPECT_TRUE(FilesNamed(".corrupt-").empty());
        EXPECT_TRUE(logs.empty());
    }
}

// Rows another program or a hand edit could leave behind are skipped; the rest of the progress loads.
TEST_F(StoreTest, UnreadableRowsAreSkippedAndTheRestLoads) {
    RunSql(file, GoodTable);
    // ShoesLevel loads, as a whole number under 'float' reads as 2.0. Five rows fit the table but
    // not their kind: 4294967296 is 2^32, past the int range, 1e300 is past FLT_MAX, 2.5 is no
    // whole number, and text and blobs are no numbers.
    RunSql(file, "INSERT INTO prefs VALUES ('GoldAmount', 'int', 250), ('PlayerExp', 'float', 40.5), "
                 "('ShoesLevel', 'float', 2), ('tooBig', 'int', 4294967296), ('text', 'int', 'abc'), "
                 "('fraction', 'int', 2.5), ('overflow', 'float', 1e300), ('blob', 'float', x'00');");
    KeyValueStore store(file);
    EXPECT_EQ(store.GetInt("GoldAmount", 0), 250);
    EXPECT_EQ(store.GetFloat("PlayerExp", 0), 40.5f);
    EXPECT_EQ(store.GetFloat("ShoesLevel", 0), 2.0f);
    for (const char* key : {"tooBig", "text", "fraction", "overflow", "blob"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(CountLogs(LogType::Warning, "ignored 5 unreadable entries"), 1u);
    EXPECT_TRUE(FilesNamed(".corrupt-").empty());
}

// Running as root, permissions do not stop writes; a regular file where the folder should be does.
TEST_F(StoreTest, UnwritableLocationKeepsPlayingLogsOnceAndRecovers) {
    const fs::path blocker = dir / "harvest";
    WriteBytes(blocker, "a file where the folder should be");
    const fs::path path = blocker / "progress.db";
    KeyValueStore store(path);
    store.SetInt("GoldAmount", 10);
    store.SetFloat("PlayerExp", 3.5f);
    EXPECT_EQ(store.GetInt("GoldAmount", 0), 10);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(store.Flush());
    store.SetInt("WheatAmount", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.HasPendingChanges());
    // Four failed flushes still leave a single error line.
    EXPECT_EQ(CountLogs(LogType::Error, "cannot read"), 1u);
    EXPECT_EQ(logs.size(), 1u);

    // With the way clear, the next flush creates folder and file and reports the recovery once;
    // the flush after it adds no line.
    fs::remove(blocker);
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(CountLogs(LogType::Log, "works again"), 1u);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(logs.size(), 2u);

    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetInt("GoldAmount", 0), 10);
    EXPECT_EQ(reopened.GetFloat("PlayerExp", 0), 3.5f);
    EXPECT_EQ(reopened.GetInt("WheatAmount", 0), 2);
}

// The file is replaced while the game runs: writes must not vanish into the unlinked old file, and once
// the path is usable again it gets every value, not only those changed since.
TEST_F(StoreTest, StoreFileReplacedWhileOpenFailsThenRewritesEverything) {
    KeyValueStore store(file);
    store.SetInt("GoldAmount", 10);
    ASSERT_TRUE(store.Flush());

    fs::remove(file);
    fs::create_directory(file);
    store.SetInt("WheatAmount", 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(CountLogs(LogType::Error, "cannot save"), 1u);

    // fs::remove throws on a directory that is not empty, so the failed flushes must have left
    // nothing inside.
    fs::remove(file);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(CountLogs(LogType::Log, "works again"), 1u);
    KeyValueStore reopened(file);
    // This value had gone to the deleted file and was no longer pending. Writing only the changes
    // would have saved WheatAmount alone.
    EXPECT_EQ(reopened.GetInt("GoldAmount", 0), 10);
    EXPECT_EQ(reopened.GetInt("WheatAmount", 0), 2);
}

TEST_F(StoreTest, VanishedFolderIsMadeAgainAtTheNextFlush) {
    const fs::path path = dir / "saves" / "progress.db";
    KeyValueStore store(path);
    store.SetInt("GoldAmount", 10);
    ASSERT_TRUE(store.Flush());

    // Folder and file vanish while the store is open, but nothing blocks the path, so the very
    // next flush succeeds and nothing is logged.
    fs::remove_all(dir / "saves");
    store.SetInt("WheatAmount", 2);
    EXPECT_TRUE(store.Flush());
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.GetInt("GoldAmount", 0), 10);
    EXPECT_EQ(reopened.GetInt("WheatAmount", 0), 2);
    EXPECT_TRUE(logs.empty());
}

} // namespace
