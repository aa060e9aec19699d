// Shared fixture of the store tests: a scratch folder per test, the log lines written meanwhile, and a
// way to build SQLite files (foreign, damaged or hand-edited) that the store has to cope with.
#pragma once

#include "Platform/Core/Log.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace StoreTests {

namespace fs = std::filesystem;

/// Runs `sql` on the SQLite file at `path`, creating it if needed; fails the test on an SQL error.
void RunSql(const fs::path& path, const char* sql);
/// Writes `bytes` to `path` at `offset`, keeping what is around it (offset 0 on a new file creates it).
void WriteBytes(const fs::path& path, std::string_view bytes, std::size_t offset = 0);
std::string ReadBytes(const fs::path& path);

class StoreTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Log lines of the given type that contain `fragment`.
    std::size_t CountLogs(Platform::LogType type, std::string_view fragment = "") const;
    /// Files in the scratch folder whose name contains `fragment`.
    std::vector<fs::path> FilesNamed(std::string_view fragment) const;

    fs::path dir;  // scratch folder, removed after the test
    fs::path file; // dir / "progress.db"
    std::vector<std::pair<Platform::LogType, std::string>> logs;

private:
    int _logSubscription = 0;
};

} // namespace StoreTests
