/*
 * Drives the cooldown scheduler frame by frame and checks when entries run out, in which order
 * their actions run and what holds them back. Tests put skills on cooldown, start the game and run
 * frames of a chosen length, then compare remaining times or a journal in which firing skills
 * write their ids.
 */
#include "Scripts/Core/CooldownHandler.h"

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/GameManager.h"
#include "Support/GameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

// A skill that notes when it fires and, by default, puts itself on cooldown again.
struct TestSkill : IHasCooldown {
    TestSkill(std::string id, float duration, std::vector<std::string>& journal)
        : _id(std::move(id)), duration(duration) {
        // The lambda keeps `this` and a reference to the journal, so a skill must not be copied or
        // moved, and the journal must outlive it.
        _execute = [this, &journal] { journal.push_back(_id); };
    }
    const std::string& ID() const override { return _id; }
    const Action& ActionToExecute() const override { return _execute; }
    Action& ActionToRedo() override { return _redo; }
    float CooldownDuration() const override { return duration; }

    std::string _id;
    float duration;
    Action _execute;
    // Empty unless a test assigns it, which only the first test does.
    Action _redo;
};

class Cooldowns : public GameFixture {
protected:
    Cooldowns() {
        scheduler = &engine->CreateObject("Scheduler").AddComponent<CooldownHandler>();
        Step(); // scene start: the scheduler subscribes its ContinueCooldown
    }
    void RunFrame(float dt) { engine->Frame(dt); }

    CooldownHandler* scheduler;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(Cooldowns, RunsOutInTheFourthCountingFrameAndTheRedoEntryWaitsAFrame) {
    // Two seconds at half a second per frame, scaled down by four to stay under the frame-time clamp.
    TestSkill skill("swing", 1.f, journal);
    skill._redo = [&] {
        journal.push_back("redo");
        scheduler->PutSkillOnCooldown(skill);
    };
    scheduler->PutSkillOnCooldown(skill);
    GameManager::OnStartGame();
    for (int frame = 1; frame <= 3; ++frame)
        RunFrame(0.25f);
    // Three frames of 0.25 use up 0.75 of the 1 second, so the fourth is the one that reaches
    // zero.
    EXPECT_TRUE(journal.empty());
    RunFrame(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"swing", "redo"}));
    ASSERT_EQ(scheduler->Entries().size(), 1u);
    // The entry added by the redo action still has its full second: the pass that expired the old
    // entry does not count it.
    EXPECT_FLOAT_EQ(scheduler->Entries()[0].RemainTime(), 1.f);
    RunFrame(0.25f);
    EXPECT_FLOAT_EQ(scheduler->Entries()[0].RemainTime(), 0.75f);
}

TEST_F(Cooldowns, EntriesAddedBeforeTheGameStartsWait) {
    TestSkill skill("regen", 0.f, journal);
    scheduler->PutSkillOnCooldown(skill);
    // If entries counted before the start, a zero duration would already have run out here.
    RunFrame(1.f);
    EXPECT_TRUE(journal.empty());
    GameManager::OnStartGame();
    RunFrame(0.01f); // a zero duration runs out in the first counting frame
    EXPECT_EQ(journal, (std::vector<std::string>{"regen"}));
}

TEST_F(Cooldowns, ExpiredEntriesRunNewestFirst) {
    TestSkill a("a", 0.1f, journal), b("b", 0.1f, journal), c("c", 0.1f, journal);
    scheduler->PutSkillOnCooldown(a);
    scheduler->PutSkillOnCooldown(b);
    scheduler->PutSkillOnCooldown(c);
    GameManager::OnStartGame();
    // One frame expires all three entries together, so the journal shows the order of the pass and
    // not of the expiry times.
    RunFrame(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(Cooldowns, StopCooldownInsideAPassTakesEffectFromTheNextFrame) {
    TestSkill older("older", 1.f, journal), stopper("stopper", 0.1f, journal);
    stopper._execute = [&] {
        journal.push_back("stopper");
        scheduler->StopCooldown();
    };
    scheduler->PutSkillOnCooldown(older);
    scheduler->PutSkillOnCooldown(stopper);
    GameManager::OnStartGame();
    RunFrame(0.25f);
    // The newer stopper runs first, yet the older entry visited after it still drops from 1 to
    // 0.75. The next two frames take nothing off.
    EXPECT_FLOAT_EQ(scheduler->Entries()[0].RemainTime(), 0.75f); // still counted in that pass
    RunFrame(0.25f);
    RunFrame(0.25f);
    EXPECT_FLOAT_EQ(scheduler->Entries()[0].RemainTime(), 0.75f);
    scheduler->ContinueCooldown();
    RunFrame(0.25f);
    EXPECT_FLOAT_EQ(scheduler->Entries()[0].RemainTime(), 0.5f);
}

TEST_F(Cooldowns, APauseHoldsRemainingTimeAndTheResumeContinues) {
    TestSkill skill("throw", 1.f, journal);
    scheduler->PutSkillOnCooldown(skill);
    GameManager::OnStartGame();
    RunFrame(0.25f);
    GameEvents::OnGamePaused.Raise();
    RunFrame(0.25f);
    RunFrame(0.25f);
    // Counting the two paused frames would have left 0.25.
    EXPECT_FLOAT_EQ(scheduler->Entries()[0].RemainTime(), 0.75f);
    GameEvents::OnGameResume.Raise();
    RunFrame(0.25f);
    EXPECT_FLOAT_EQ(scheduler->Entries()[0].RemainTime(), 0.5f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Cooldowns, AnEntryWithoutActionsJustRunsOut) {
    TestSkill skill("empty", 0.f, journal);
    // With this cleared and the redo action never set, running out must skip both and still remove
    // the entry.
    skill._execute = nullptr;
    scheduler->PutSkillOnCooldown(skill);
    GameManager::OnStartGame();
    RunFrame(0.1f);
    EXPECT_TRUE(scheduler->Entries().empty());
}
