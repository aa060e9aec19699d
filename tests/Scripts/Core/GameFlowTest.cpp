/*
 * Exercises the course of a game: starting, winning or losing, picking a level from the stored
 * counter and reloading the scene. Tests either subscribe small listeners to the game's shared
 * events or build a scene and run a frame so that its start work happens. Those events outlive a
 * test's local listeners, so the listeners are unsubscribed before the test ends.
 */
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Core/Level.h"
#include "Scripts/Core/LevelHandler.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Support/GameFixture.h"

#include <gtest/gtest.h>

using namespace Harvest;
using namespace Platform;

namespace {

struct Counter {
    int count = 0;
    void Hit() { ++count; }
};

// The name is what tests compare, as StartWith returns the name of the object the handler created.
Template NamedLevel(const std::string& name) {
    return Template{name, [](GameObject& root) { root.AddComponent<Level>(); }};
}

class GameFlow : public GameFixture {
protected:
    // Builds a level handler (plus input and UI) and runs the scene start; returns the created level's name.
    std::string StartWith(std::optional<Template> testLevel, std::vector<Template> levels) {
        GameObject& managers = engine->CreateObject("Managers");
        auto& ui = managers.AddComponent<UIManager>();
        GameObject& hint = engine->CreateObject("Tap To Start");
        ui.images.tapToStart = &hint.AddComponent<Image>();
        // Starts hidden, so a test can tell whether the scene start switched it on.
        hint.SetActive(false);
        managers.AddComponent<InputHandler>();
        auto& handler = managers.AddComponent<LevelHandler>();
        handler.testLevel = std::move(testLevel);
        handler.allLevels = std::move(levels);
        handler.pool = &engine->CreateObject("Pool").transform();
        // The level is created during this frame, so the handler's fields have to be filled in
        // before it.
        Step();
        GameObject* level = handler.CurrentLevel();
        return level ? level->Name() : "";
    }
};

} // namespace

TEST_F(GameFlow, OnStartGameRaisesGameStartedOncePerRun) {
    Counter started;
    GameEvents::OnGameStarted.Subscribe(&started, &Counter::Hit);
    GameManager::OnStartGame();
    // The game is already running, so this second call must not raise the event again.
    GameManager::OnStartGame();
    GameEvents::OnGameStarted.Unsubscribe(&started, &Counter::Hit);
    EXPECT_EQ(started.count, 1);
    EXPECT_TRUE(GameManager::IsGameRunning());
}

TEST_F(GameFlow, CompletedAndFailedRaiseTheirResultThenGameEnded) {
    std::vector<std::string> order;
    struct Journal {
        std::vector<std::string>* order;
        void Won() { order->push_back("won"); }
        void Lose() { order->push_back("lose"); }
        void Ended() { order->push_back("ended"); }
    } journal{&order};
    GameEvents::OnWon.Subscribe(&journal, &Journal::Won);
    GameEvents::OnLose.Subscribe(&journal, &Journal::Lose);
    GameEvents::OnGameEnded.Subscribe(&journal, &Journal::Ended);
    // Neither call needs a started game here, and each raises its own result before the shared end
    // event.
    GameManager::OnLevelCompleted();
    GameManager::OnLevelFailed();
    GameEvents::OnWon.Unsubscribe(&journal, &Journal::Won);
    GameEvents::OnLose.Unsubscribe(&journal, &Journal::Lose);
    GameEvents::OnGameEnded.Unsubscribe(&journal, &Journal::Ended);
    EXPECT_EQ(order, (std::vector<std::string>{"won", "ended", "lose", "ended"}));
}

TEST_F(GameFlow, LevelIndexIsTheStoredCounterModuloTheLevelCount) {
    struct Case {
        int counter;
        std::string expected;
    };
    // Counter 7 gives 7 % 3 = 1, level B. In C++ -1 % 3 is -1, so a negative counter needs
    // wrapping to reach index 2, level C.
    for (const Case& c : {Case{0, "A"}, Case{7, "B"}, Case{2, "C"}, Case{-1, "C"}}) {
        Store().SetInt(SaveLoadManager::KEY_LEVEL, c.counter);
        EXPECT_EQ(StartWith(std::nullopt, {NamedLevel("A"), NamedLevel("B"), NamedLevel("C")}), c.expected)
            << "counter " << c.counter;
    }
}

TEST_F(GameFlow, ATestLevelIsAlwaysCreated) {
    Store().SetInt(SaveLoadManager::KEY_LEVEL, 7);
    // Counter 7 with two levels would pick B, so "Test" shows that the test level takes
    // precedence. The next call shows that it needs no level list.
    EXPECT_EQ(StartWith(NamedLevel("Test"), {NamedLevel("A"), NamedLevel("B")}), "Test");
    EXPECT_EQ(StartWith(NamedLevel("Test"), {}), "Test");
}

TEST_F(GameFlow, NoLevelsCreatesNothingButStillInitialisesInputAndUI) {
    EXPECT_EQ(StartWith(std::nullopt, {}), "");
    EXPECT_TRUE(UIManager::I->images.tapToStart->gameObject().ActiveSelf());
}

// Holds a count that only its save step writes, as the ledger does.
struct SavesItsGold : Component {
    int gold = 0;
    void OnSave() override { SaveLoadManager::SetGoldAmount(gold); }
};

TEST_F(GameFlow, ReloadSceneSavesFirstAndRaisesTheCounterOnlyAfterASuccess) {
    int builds = 0;
    engine->RegisterScene(GameManager::SceneName, [&](Engine& e) {
        ++builds;
        // Each build adds 10 to the saved gold, so a reload that did not save first would leave
        // the second build at 10 again, not 20.
        e.CreateObject("scene").AddComponent<SavesItsGold>().gold = SaveLoadManager::GetGoldAmount() + 10;
    });
    engine->LoadScene(GameManager::SceneName);
    Step();
    GameManager::ReloadScene(false);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
    EXPECT_EQ(SaveLoadManager::GetGoldAmount(), 10) << "the scene's gold is saved before it goes";
    Step();
    GameManager::ReloadScene(true);
    EXPECT_EQ(SaveLoadManager::GetLevel(), 1);
    EXPECT_EQ(SaveLoadManager::GetGoldAmount(), 20);
    // One build comes from LoadScene and one from each reload. No frame runs after the last
    // reload, so the scene is rebuilt within the call itself.
    EXPECT_EQ(builds, 3);
}
