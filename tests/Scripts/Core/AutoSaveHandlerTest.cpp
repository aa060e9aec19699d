// The steady save: every interval of play the same save steps as a pause run and reach the file in one
// transaction; a store that cannot be written is reported once however many intervals pass.
#include "Scripts/Core/AutoSaveHandler.h"

#include "Platform/Core/Core.h"
#include "Platform/Core/Log.h"
#include "Platform/Store/StoreSystem.h"
#include "Scripts/Core/SaveLoadManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace Platform;
using namespace Harvest;
namespace fs = std::filesystem;

namespace {

// Saves a count of its saves through the game's store facade, in two writes as the tools do.
struct CountingSaver : Component {
    int saves = 0;
    void OnSave() override {
        SaveLoadManager::SetGoldAmount(++saves);
        SaveLoadManager::SetSickleLevel(saves);
    }
};

class AutoSave : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("harvest_autosave_" + std::to_string(::getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        _logs = Log::Subscribe([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(message);
        });
    }
    void TearDown() override {
        engine.reset();
        Log::Unsubscribe(_logs);
        fs::remove_all(dir);
    }

    void Start(const fs::path& path, float interval) {
        engine.reset();
        engine = std::make_unique<Engine>();
        store = &engine->AddSystem<StoreSystem>(path).Store();
        GameObject& managers = engine->CreateObject("Managers");
        autoSave = &managers.AddComponent<AutoSaveHandler>();
        autoSave->interval = interval;
        saver = &managers.AddComponent<CountingSaver>();
    }
    void StepUntil(double gameTime) {
        while (engine->GameTimePrecise() < gameTime - 1e-6)
            engine->Frame(1.f / 60);
    }
    static int GoldOnDisk(const fs::path& path) { return KeyValueStore(path).GetInt("GoldAmount", 0); }

    fs::path dir;
    std::unique_ptr<Engine> engine;
    KeyValueStore* store = nullptr;
    AutoSaveHandler* autoSave = nullptr;
    CountingSaver* saver = nullptr;
    std::vector<std::string> errors;

private:
    int _logs = 0;
};

TEST_F(AutoSave, SavesEveryIntervalOfPlayInOneTransactionAndAPauseRestartsTheInterval) {
    const fs::path file = dir / "progress.db";
    Start(file, 2.f);
    std::uint64_t transactions = store->FlushTransactionCount();
    engine->Frame(1.f / 60);
    EXPECT_EQ(saver->saves, 1) << "the first frame saves";
    EXPECT_EQ(store->FlushTransactionCount() - transactions, 1u) << "the saver flushed twice, in one round";
    StepUntil(2.0 + 1.f / 60 - 0.03);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(GoldOnDisk(file), 1);

    StepUntil(2.0 + 1.f / 60);
    EXPECT_EQ(saver->saves, 2);
    EXPECT_EQ(store->FlushTransactionCount() - transactions, 2u);
    EXPECT_EQ(GoldOnDisk(file), 2);
    EXPECT_NEAR(KeyValueStore(file).GetFloat("PlayTime", 0), 2.0 + 1.f / 60, 1e-3);

    StepUntil(3.0);
    engine->ApplicationPause(true);
    EXPECT_EQ(saver->saves, 3);
    StepUntil(4.9);
    EXPECT_EQ(saver->saves, 3) << "the pause's save restarts the interval";
    StepUntil(5.05);
    EXPECT_EQ(saver->saves, 4);
    EXPECT_EQ(GoldOnDisk(file), 4);

    // The next session's play time goes on from the stamp of the last save.
    float stamp = KeyValueStore(file).GetFloat("PlayTime", 0);
    EXPECT_NEAR(stamp, 5.0, 1e-3);
    Start(file, 2.f);
    engine->Frame(1.f / 60);
    EXPECT_NEAR(autoSave->PlayTime(), stamp + 1.f / 60, 1e-4);
    EXPECT_TRUE(errors.empty());
}

// A regular file where the store's folder should be stops every write, as a full disk would.
TEST_F(AutoSave, AStoreThatCannotBeWrittenIsReportedOnceAndGetsEverythingOnceWritable) {
    const fs::path blocker = dir / "harvest";
    std::ofstream(blocker) << "in the way";
    const fs::path file = blocker / "progress.db";
    Start(file, 0.5f);
    StepUntil(10.0);
    EXPECT_EQ(saver->saves, 20);
    EXPECT_EQ(errors.size(), 1u) << "twenty failed saves, one line";
    EXPECT_TRUE(store->HasPendingChanges());

    fs::remove(blocker);
    StepUntil(10.55);
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(GoldOnDisk(file), saver->saves);
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
