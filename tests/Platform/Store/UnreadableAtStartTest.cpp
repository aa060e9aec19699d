// A store file that cannot be read when the game starts (another program holds it, or it is not
// readable for a moment) must never be written over with the defaults the session played from.
#include "Platform/Store/KeyValueStore.h"
#include "StoreFixture.h"

#include <functional>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

using namespace Platform;
using namespace StoreTests;

namespace {

constexpr const char* GoodTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK "
                                  "(kind IN ('int','float')), value NOT NULL);";

/// Makes the file at the path unreadable; calling the result makes it readable again.
using Unblock = std::function<void()>;

Unblock HoldExclusiveLock(const fs::path& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::shared_ptr<sqlite3> holder(db, sqlite3_close);
    EXPECT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    return [holder]() mutable {
        sqlite3_exec(holder.get(), "COMMIT", nullptr, nullptr, nullptr);
        holder.reset();
    };
}

Unblock RemoveReadPermission(const fs::path& path) {
    fs::permissions(path, fs::perms::none);
    return [path] { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write); };
}

// Works as root too: the file is moved away and a folder stands in its place until it comes back.
Unblock FolderInItsPlace(const fs::path& path) {
    const fs::path away = path.string() + ".away";
    if (fs::exists(path)) fs::rename(path, away);
    fs::create_directory(path);
    return [path, away] {
        fs::remove(path);
        if (fs::exists(away)) fs::rename(away, path);
    };
}

struct Blocker {
    const char* name;
    Unblock (*block)(const fs::path&);
    bool needsPermissions; // chmod does not stop root
};
void PrintTo(const Blocker& b, std::ostream* out) {
    *out << b.name;
}

const Blocker blockers[] = {
    {"locked by another program", HoldExclusiveLock, false},
    {"no read permission", RemoveReadPermission, true},
    {"a folder in its place", FolderInItsPlace, false},
};

class UnreadableAtStart : public StoreTest, public testing::WithParamInterface<Blocker> {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (GetParam().needsPermissions && ::geteuid() == 0)
            GTEST_SKIP() << "running as root: permissions do not stop reads";
    }
};

// The session played from defaults and saved them; the stored progress must come back untouched.
TEST_P(UnreadableAtStart, StoredProgressIsNotWrittenOver) {
    RunSql(file, GoodTable);
    RunSql(file, "INSERT INTO prefs VALUES ('PlayerLevel', 'int', 7), ('PlayerExp', 'float', 40.5), "
                 "('GoldAmount', 'int', 300);");
    Unblock unblock = GetParam().block(file);
    {
        KeyValueStore store(file);
        EXPECT_EQ(store.GetInt("PlayerLevel", 1), 1); // nothing could be read: defaults
        store.SetInt("PlayerLevel", 1);
        store.SetFloat("PlayerExp", 0.f);
        store.SetInt("GoldAmount", 5);
        EXPECT_FALSE(store.Flush()); // still unreadable: nothing written, tried again later
        EXPECT_EQ(CountLogs(LogType::Error, "cannot read"), 1u);

        unblock();
        EXPECT_FALSE(store.Flush()); // readable now, and it holds progress this session never saw
        store.SetInt("GoldAmount", 6);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.GetInt("GoldAmount", 0), 6); // play goes on in memory
    }                                                // the quit save
    EXPECT_EQ(CountLogs(LogType::Warning, "not saved over"), 1u);
    EXPECT_EQ(logs.size(), 2u);
    EXPECT_TRUE(FilesNamed(".corrupt-").empty());

    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("PlayerLevel", 1), 7);
    EXPECT_EQ(reopened.GetFloat("PlayerExp", 0), 40.5f);
    EXPECT_EQ(reopened.GetInt("GoldAmount", 0), 300);
}

// Nothing stored that could be lost: once the file reads, the session saves as usual.
TEST_P(UnreadableAtStart, EmptyOrAbsentStoreIsSavedNormallyOnceReadable) {
    if (GetParam().block != FolderInItsPlace) RunSql(file, GoodTable); // the folder case: no file at all
    Unblock unblock = GetParam().block(file);
    {
        KeyValueStore store(file);
        store.SetInt("PlayerLevel", 2);
        EXPECT_FALSE(store.Flush());
        unblock();
        store.SetInt("GoldAmount", 20);
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasPendingChanges());
        store.SetInt("GoldAmount", 25);
    }
    EXPECT_EQ(CountLogs(LogType::Warning, "not saved over"), 0u);
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("PlayerLevel", 1), 2);
    EXPECT_EQ(reopened.GetInt("GoldAmount", 0), 25);
}

INSTANTIATE_TEST_SUITE_P(Blockers, UnreadableAtStart, testing::ValuesIn(blockers),
                         [](const testing::TestParamInfo<Blocker>& tested) {
                             std::string name = tested.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
