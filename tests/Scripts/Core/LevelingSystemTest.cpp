/*
 * Drives a LevelingSystem through the global kill event and checks its level, experience and
 * reports. The fixture listens to the experience report for its whole life, and a test can also
 * hook the system's own level-up event; both write into one journal, so the order between them can
 * be compared. Each test builds its own system as a local, since it loads the stored record when
 * constructed and listens until destroyed.
 */
#include "Scripts/Game/Player/LevelingSystem.h"

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Support/GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Harvest;

namespace {

class Leveling : public GameFixture {
public:
    // The event is global and outlives the fixture, so the destructor must remove exactly this
    // object and method pair, or a later raise would call into a destroyed object.
    Leveling() { GameEvents::OnExpGained.Subscribe(this, &Leveling::Reported); }
    ~Leveling() override { GameEvents::OnExpGained.Unsubscribe(this, &Leveling::Reported); }
    void Reported(float exp, float need, const std::string& level) {
        // The casts drop fractions to keep the expected strings short: 20 of 200 at level 2 reads
        // "exp 20/200 L2".
        journal.push_back("exp " + std::to_string(static_cast<int>(exp)) + "/" +
                          std::to_string(static_cast<int>(need)) + " L" + level);
    }
    void LevelUp() { journal.push_back("level up"); }
    std::vector<std::string> journal;
};

} // namespace

TEST_F(Leveling, FourKillsOfThirtyReachLevelTwoWithTheLevelUpBeforeTheReport) {
    LevelingSystem leveling;
    leveling.OnLevelUp.Subscribe(this, &Leveling::LevelUp);
    // Three kills give 90 of the 100 needed, just short of a level. The fourth makes 120, which
    // leaves 20 after the level is paid for.
    for (int i = 0; i < 3; ++i)
        GameEvents::OnEntityKilled.Raise(30.f);
    EXPECT_EQ(leveling.CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(leveling.CurrentExp(), 90.f);
    // Drops the reports of the first three kills, so only the fourth one's entries are compared.
    journal.clear();
    GameEvents::OnEntityKilled.Raise(30.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"level up", "exp 20/200 L2"}));
}

TEST_F(Leveling, OneLevelPerGainWithTheSurplusCarried) {
    LevelingSystem leveling;
    // 500 - 100 leaves 400 at level 2. That already covers the next 200, yet the second level
    // waits for another gain: 401 - 200 = 201.
    GameEvents::OnEntityKilled.Raise(500.f);
    EXPECT_EQ(leveling.CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(leveling.CurrentExp(), 400.f);
    GameEvents::OnEntityKilled.Raise(1.f);
    EXPECT_EQ(leveling.CurrentLevel(), 3);
    EXPECT_FLOAT_EQ(leveling.CurrentExp(), 201.f);
    EXPECT_FLOAT_EQ(leveling.ExpToNextLevel(), 250.f);
    GameEvents::OnEntityKilled.Raise(0.f); // a gain of nothing still completes a pending level-up
    EXPECT_EQ(leveling.CurrentLevel(), 3);
}

TEST_F(Leveling, ThresholdsFollowTheirBands) {
    struct Case {
        int level;
        float threshold;
    };
    // The pairs 5 and 6, and 18 and 19, sit on either side of a jump in the curve: 350 to 700, and
    // 1900 to 2950.
    for (Case c : {Case{2, 200}, Case{5, 350}, Case{6, 700}, Case{18, 1900}, Case{19, 2950}, Case{20, 3100}})
        EXPECT_FLOAT_EQ(LevelingSystem::ThresholdFor(c.level), c.threshold) << c.level;
}

TEST_F(Leveling, LoadsTheStoredRecordAndStopsListeningWhenDestroyed) {
    // Must be stored before the system is built, because the constructor is what reads it.
    SaveLoadManager::SetPlayerLevel(4, 12.5f, 300.f);
    {
        LevelingSystem leveling;
        EXPECT_EQ(leveling.CurrentLevel(), 4);
        EXPECT_FLOAT_EQ(leveling.CurrentExp(), 12.5f);
        EXPECT_FLOAT_EQ(leveling.ExpToNextLevel(), 300.f);
    }
    journal.clear();
    // A system still listening would answer this kill with an experience report, which the fixture
    // would write into the journal.
    GameEvents::OnEntityKilled.Raise(10.f);
    EXPECT_TRUE(journal.empty());
}
