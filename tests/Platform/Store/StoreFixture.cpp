/*
 * Gives each store test its own scratch folder and log record, and reaches files by SQL or raw
 * bytes, past the store's own code. SetUp makes the folder and then subscribes to the log, and
 * TearDown undoes both; the counting and listing helpers look at what gathered in between.
 */
#include "StoreFixture.h"

// The store tests build hostile files with SQLite directly; the game never does.
#include <algorithm>
#include <fstream>
#include <sqlite3.h>
#include <unistd.h>

namespace StoreTests {

void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The text is copied before SQLite frees it, and the handle is closed before the check, so a
    // failed statement leaks neither.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

void WriteBytes(const fs::path& path, std::string_view bytes, std::size_t offset) {
    // Opening with in and out neither creates nor truncates, which keeps the bytes around a patch;
    // the second open is for a file not there yet.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void StoreTest::SetUp() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    // Parameterized tests have slashes in their names, which would split the folder name into
    // several levels.
    std::replace(name.begin(), name.end(), '/', '_');
    // The pid keeps runs of different build trees at the same time apart.
    dir = fs::path(testing::TempDir()) / ("harvest_store_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "progress.db";
    _logSubscription =
        Platform::Log::Subscribe([this](const std::string& message, const std::string&,
                                        Platform::LogType type) { logs.emplace_back(type, message); });
}

void StoreTest::TearDown() {
    // The callback holds this, so it has to go before the fixture does.
    Platform::Log::Unsubscribe(_logSubscription);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

std::size_t StoreTest::CountLogs(Platform::LogType type, std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(logs.begin(), logs.end(), [&](const auto& line) {
        return line.first == type && line.second.find(fragment) != std::string::npos;
    }));
}

std::vector<fs::path> StoreTest::FilesNamed(std::string_view fragment) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(fragment) != std::string::npos)
            found.push_back(entry.path());
    // Directory iteration has no set order; sorting gives callers a stable one.
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace StoreTests
