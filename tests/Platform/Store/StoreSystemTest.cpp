#include "Platform/Store/StoreSystem.h"

#include "Platform/Core/Core.h"
#include "Platform/Store/Prefs.h"
#include "StoreFixture.h"

#include <functional>

using namespace Platform;
using namespace StoreTests;

namespace {

// Saves like the game's managers do: on pause and on quit, through the facade, without flushing.
struct SavesOnLifecycle : Component {
    int gold = 0;
    void OnApplicationPause(bool paused) override {
        if (paused) Prefs::SetInt("GoldAmount", gold);
    }
    void OnApplicationQuit() override {
        Prefs::SetInt("GoldAmount", gold);
        Prefs::SetFloat("PlayerExp", 12.5f);
    }
};

// Reads the file with a second, independent store: what it sees is on disk.
std::int32_t GoldOnDisk(const fs::path& path) {
    return KeyValueStore(path).GetInt("GoldAmount", -1);
}

TEST_F(StoreTest, StoreSystemFlushesAfterPauseAndQuit) {
    Engine engine;
    engine.AddSystem<StoreSystem>(file);
    auto& saver = engine.CreateObject("Saver").AddComponent<SavesOnLifecycle>();
    engine.Frame(1.0f / 60);

    saver.gold = 40;
    engine.ApplicationPause(true);
    EXPECT_EQ(GoldOnDisk(file), 40);

    saver.gold = 55;
    engine.ApplicationPause(false); // the return does not save
    engine.Frame(1.0f / 60);
    EXPECT_EQ(GoldOnDisk(file), 40);

    engine.Quit();
    EXPECT_EQ(GoldOnDisk(file), 55);
    EXPECT_EQ(KeyValueStore(file).GetFloat("PlayerExp", 0), 12.5f);
    EXPECT_EQ(engine.GetSystem<StoreSystem>()->Store().FlushTransactionCount(), 2u);
    EXPECT_TRUE(logs.empty());
}

// Saves like the tools do: each value flushed on its own. Counts outside itself, as the quit
// destroys it.
struct FlushesEachValue : Component {
    int* saves = nullptr;
    void OnSave() override {
        ++*saves;
        Prefs::SetInt("SickleLevel", *saves);
        Prefs::Flush();
        Prefs::SetInt("Sickle+", *saves);
        Prefs::Flush();
    }
};

TEST_F(StoreTest, EachSaveRoundIsOneTransactionAndAReturnSavesNothing) {
    Engine engine;
    auto& system = engine.AddSystem<StoreSystem>(file);
    int saves = 0;
    engine.CreateObject("Saver").AddComponent<FlushesEachValue>().saves = &saves;
    engine.Frame(1.0f / 60);

    struct Step {
        const char* what;
        std::function<void()> run;
        int savesAfter;
    };
    const Step steps[] = {
        {"a save round", [&] { engine.Save(); }, 1},
        {"a pause", [&] { engine.ApplicationPause(true); }, 2},
        {"a return", [&] { engine.ApplicationPause(false); }, 2},
        {"the quit", [&] { engine.Quit(); }, 3},
        {"a save round after the quit", [&] { engine.Save(); }, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        std::uint64_t before = system.Store().FlushTransactionCount();
        int savesBefore = saves;
        step.run();
        EXPECT_EQ(saves, step.savesAfter);
        EXPECT_EQ(system.Store().FlushTransactionCount() - before,
                  static_cast<std::uint64_t>(step.savesAfter - savesBefore))
            << "one transaction per round, however often the savers flush";
        KeyValueStore onDisk(file);
        EXPECT_EQ(onDisk.GetInt("SickleLevel", 0), step.savesAfter);
        EXPECT_EQ(onDisk.GetInt("Sickle+", 0), step.savesAfter);
    }
    EXPECT_TRUE(logs.empty());
}

// Only this test uses the facade without a store, so the one-time warning is its own to see.
TEST_F(StoreTest, PrefsWithoutAStoreKeepValuesInMemoryAndWarnOnce) {
    ASSERT_FALSE(Engine::Exists());
    Prefs::SetInt("levels", 3);
    Prefs::SetFloat("PlayerExp", 1.5f);
    EXPECT_EQ(Prefs::GetInt("levels", 0), 3);
    EXPECT_EQ(Prefs::GetFloat("PlayerExp", 0), 1.5f);
    EXPECT_TRUE(Prefs::HasKey("levels"));
    EXPECT_TRUE(Prefs::Flush());
    {
        Engine engine; // an engine without a store uses the same fallback
        EXPECT_EQ(Prefs::GetInt("levels", 0), 3);
    }
    EXPECT_EQ(CountLogs(LogType::Warning, "no store is installed"), 1u);
    EXPECT_EQ(logs.size(), 1u);

    Engine engine;
    engine.AddSystem<StoreSystem>();
    EXPECT_FALSE(Prefs::HasKey("levels"));
    Prefs::SetInt("levels", 4);
    EXPECT_EQ(engine.GetSystem<StoreSystem>()->Store().GetInt("levels", 0), 4);
}

} // namespace
