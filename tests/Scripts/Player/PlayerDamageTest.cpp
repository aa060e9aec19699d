/*
 * Drives the farmer's damage, death, respawn and regeneration through real engine frames and
 * checks what reaches the health, the body, the screens and the ledger. The tests set the health
 * directly, strike through TakeDamage and step the clock to just before or just after a moment
 * that matters. Game events feed a journal while they run, so a test can check which events were
 * raised, in what order and with what amounts. The fixture has to rebuild the farmer after the
 * scheduler exists and before play starts, and it takes its handlers off the shared events at the
 * end.
 */
#include "Platform/Core/AllocationCounter.h"
#include "PlayerFixture.h"
#include "Scripts/Core/CooldownHandler.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

#include <string>
#include <utility>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

// Lies away from (6, 0.5, 6), where Restart puts the farmer, so being found here after a respawn
// proves that he was moved.
constexpr Vector3 SpawnPoint{-3, 0.5f, 2};
// Pushes run along z because Speed() reads that component alone.
constexpr Vector3 Forward{0, 0, 1};

/// Every pause, resume and lost resource, in the order they are raised.
struct Journal {
    void Paused() { entries.emplace_back("paused", 0); }
    void Resumed() { entries.emplace_back("resumed", 0); }
    // Events without an amount are stored with 0, so they share one list with the losses and their
    // relative order is kept.
    void Hit() { entries.emplace_back("hit", 0); }
    void Eggplant(int amount) { entries.emplace_back("eggplant", amount); }
    void Tomato(int amount) { entries.emplace_back("tomato", amount); }
    void Wheat(int amount) { entries.emplace_back("wheat", amount); }
    void Corn(int amount) { entries.emplace_back("corn", amount); }
    void Gold(int amount) { entries.emplace_back("gold", amount); }
    // Counts entries by name whatever their amount, since the journal was last cleared.
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& entry : entries)
            count += entry.first == name;
        return count;
    }
    // Filters by exclusion and keeps the order raised. An event added to the journal that is no
    // loss must be excluded here too, or it turns up among the losses.
    std::vector<std::pair<std::string, int>> Losses() const {
        std::vector<std::pair<std::string, int>> losses;
        for (const auto& entry : entries)
            if (entry.first != "paused" && entry.first != "resumed" && entry.first != "hit")
                losses.push_back(entry);
        return losses;
    }
    // Tests clear this just before the step they examine, so that earlier events do not count.
    std::vector<std::pair<std::string, int>> entries;
};

// Adds the ledger, the scheduler and the journal to the base fixture, then leaves the game running
// with a freshly built farmer. Derived fixtures choose the regeneration through the constructor.
class PlayerDamage : public PlayerFixture {
protected:
    /// The regeneration's cooldown and value; by default too slow to show between the steps of a test.
    explicit PlayerDamage(float regenCooldown = 1000.f, float regenValue = 10.f) {
        // The base constructor has already made the object of this name, so the new components sit
        // beside the screens and the input handler.
        GameObject& managers = *engine->Find("Managers");
        ledger = &managers.AddComponent<ResourceHandler>();
        managers.AddComponent<CooldownHandler>();
        // Each subscription needs its counterpart in the destructor, with the same object and
        // method.
        GameEvents::OnGamePaused.Subscribe(&journal, &Journal::Paused);
        GameEvents::OnGameResume.Subscribe(&journal, &Journal::Resumed);
        GameEvents::OnPlayerHit.Subscribe(&journal, &Journal::Hit);
        GameEvents::OnEggplantLost.Subscribe(&journal, &Journal::Eggplant);
        GameEvents::OnTomatoLost.Subscribe(&journal, &Journal::Tomato);
        GameEvents::OnWheatLost.Subscribe(&journal, &Journal::Wheat);
        GameEvents::OnCornLost.Subscribe(&journal, &Journal::Corn);
        GameEvents::OnGoldLost.Subscribe(&journal, &Journal::Gold);
        Restart(regenCooldown, regenValue);
        StartGame();
    }
    // The events outlive a single test, while the journal is a member of it. This body runs before
    // the members are destroyed, so no event is left pointing at a dead journal.
    ~PlayerDamage() override {
        GameEvents::OnGamePaused.Unsubscribe(&journal, &Journal::Paused);
        GameEvents::OnGameResume.Unsubscribe(&journal, &Journal::Resumed);
        GameEvents::OnPlayerHit.Unsubscribe(&journal, &Journal::Hit);
        GameEvents::OnEggplantLost.Unsubscribe(&journal, &Journal::Eggplant);
        GameEvents::OnTomatoLost.Unsubscribe(&journal, &Journal::Tomato);
        GameEvents::OnWheatLost.Unsubscribe(&journal, &Journal::Wheat);
        GameEvents::OnCornLost.Unsubscribe(&journal, &Journal::Corn);
        GameEvents::OnGoldLost.Unsubscribe(&journal, &Journal::Gold);
    }

    /// Builds the player again, now that the scene has its scheduler, with the given regeneration. It
    /// floats just above the ground, so no friction blurs the pushes. Called before play starts.
    void Restart(float regenCooldown, float regenValue) {
        playerObject->Destroy();
        // A frame passes between the removal of the old farmer and the building of the new one.
        Step();
        // The tuning has to be changed before MakePlayerTemplate is handed it below.
        tuning.player.regeneration.skillCooldown = regenCooldown;
        tuning.player.regeneration.regenValue = regenValue;
        playerObject = &engine->Instantiate(MakePlayerTemplate(tuning));
        playerObject->transform().SetPosition({6, 0.5f, 6});
        // The pointers the base fixture took belong to the destroyed farmer, so player, stats and
        // the camera's target are all renewed.
        player = playerObject->GetComponent<PlayerController>();
        player->spawnPosition = SpawnPoint;
        stats = playerObject->GetComponent<PlayerStats>();
        camera->target = &playerObject->transform();
        Step();
    }

    // Strikes without an enemy or a collision, so damage and push strength are exactly the numbers
    // given.
    void Hit(float damage, float power = 100.f) { player->TakeDamage(damage, Forward, power); }
    /// Frames until `seconds` have passed since `since` (a game time).
    void StepUntil(float since, float seconds) {
        // Measured from `since`, so frames already stepped count toward the time. The small
        // tolerance keeps float rounding from adding a frame when the clock is a hair short of the
        // mark.
        while (engine->GameTime() < since + seconds - 1e-4f)
            Step();
    }
    Color BodyColor() const { return player->playerMesh->GetMaterial(0).GetColor(); }
    float Speed() const { return player->playerRigidbody->Velocity().z; }
    // Reads the animator's flag and not the velocity: a farmer sliding from a push moves without
    // running.
    bool Running() const { return player->playerAnimator->GetBool(PlayerController::IsRunning); }
    /// Hands the farmer the counts eggplant, tomato, wheat, corn, gold.
    void Carry(const std::array<int, 5>& counts) {
        // Goes through the gain events, so the amounts add to what the ledger already holds.
        GameEvents::OnEggplantGained.Raise(counts[0]);
        GameEvents::OnTomatoGained.Raise(counts[1]);
        GameEvents::OnWheatGained.Raise(counts[2]);
        GameEvents::OnCornGained.Raise(counts[3]);
        GameEvents::OnGoldGained.Raise(counts[4]);
    }
    // Uses the same order as Carry, so the two arrays can be compared directly.
    std::array<int, 5> Counts() const {
        return {ledger->Eggplant(), ledger->Tomato(), ledger->Wheat(), ledger->Corn(), ledger->Gold()};
    }
    // The bar trails the health, so tests step some frames before reading it.
    float BarValue() const { return ui->hud.healthBar->Value(); }

    // Belongs to the Managers object; the fixture just points at it.
    ResourceHandler* ledger = nullptr;
    Journal journal;
};

// Regenerates 10 health on a half-second cooldown, quick enough to watch within a test.
class PlayerRegeneration : public PlayerDamage {
protected:
    PlayerRegeneration() : PlayerDamage(0.5f, 10.f) {}
};

// Compares red, green and blue within a thousandth; alpha is left out.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
}

} // namespace

TEST_F(PlayerDamage, AHitCostsHealthFlashesTheBodyAndBlocksRunningForHalfASecond) {
    stats->currentHealth = 30;
    // The device may have played something already, so the hit is measured as one more than
    // before.
    std::size_t hapticsBefore = HapticDevice().Played().size();
    Hit(10);
    EXPECT_FLOAT_EQ(stats->currentHealth, 20.f);
    EXPECT_EQ(journal.Count("hit"), 1);
    // Asserted rather than expected, because back() on an empty list is undefined.
    ASSERT_EQ(HapticDevice().Played().size(), hapticsBefore + 1);
    EXPECT_EQ(HapticDevice().Played().back(), HapticType::LightImpact);
    EXPECT_TRUE(player->IsKnockBacked());

    // A run request meanwhile is dropped.
    player->Move();
    EXPECT_FALSE(Running());

    // The flash takes one duration to reach the hit colour and another to return, so the body is
    // sampled at the end of each.
    StepSeconds(player->tuning.hitEffectDuration);
    ExpectColor(BodyColor(), player->tuning.hitColor);
    StepSeconds(player->tuning.hitEffectDuration + 0.05f);
    ExpectColor(BodyColor(), player->tuning.originalColor);
    EXPECT_FLOAT_EQ(BarValue(), 20.f) << "the bar follows the hit";

    // With the two waits above this adds up to 0.55 s after the hit, whatever the flash duration
    // is: just past the half second of the knock-back.
    StepSeconds(0.5f - 2 * player->tuning.hitEffectDuration);
    EXPECT_FALSE(player->IsKnockBacked());
    player->Move();
    EXPECT_TRUE(Running());
    EXPECT_EQ(journal.Count("paused"), 0) << "a hit that leaves health does not pause";
}

TEST_F(PlayerDamage, TheFirstHitPushesTwiceAndAHitDuringItsKnockBackOnceAndTheBodyStopsAfterAQuarterSecond) {
    stats->currentHealth = 100;
    float firstHit = engine->GameTime();
    Hit(10);
    // Both pushes are measured two frames after their hit, which makes the speeds comparable.
    Step(2);
    float firstPush = Speed();
    EXPECT_GT(firstPush, 0.f);
    StepUntil(firstHit, 0.2f);
    EXPECT_GT(Speed(), 0.f);
    // The stop is due at 0.25 s, so 0.2 s and 0.27 s bracket it.
    StepUntil(firstHit, 0.27f);
    EXPECT_FLOAT_EQ(Speed(), 0.f) << "stopped a quarter second after the hit";

    // While the first hit's knock-back still runs.
    float secondHit = engine->GameTime();
    Hit(10);
    // The knock-back does not shield him: 100 - 10 - 10 = 80.
    EXPECT_FLOAT_EQ(stats->currentHealth, 80.f);
    Step(2);
    // The body stood still before the second hit, so this speed is that hit's alone: one push
    // against two, hence half.
    EXPECT_NEAR(Speed(), firstPush / 2, firstPush * 0.01f);
    // The flash runs again toward the hit colour.
    StepUntil(secondHit, player->tuning.hitEffectDuration);
    ExpectColor(BodyColor(), player->tuning.hitColor);
    // The knock-back still ends half a second after the first hit of the series.
    StepUntil(firstHit, 0.52f);
    // The second hit came about 0.27 s in. Had it restarted the knock-back, he would stay blocked
    // until about 0.77 s.
    EXPECT_FALSE(player->IsKnockBacked());
}

TEST_F(PlayerDamage, ADeathTakesAFifthOfEveryCountRoundedToNearestRaisedInTheLedgersOrder) {
    struct Case {
        std::array<int, 5> counts; // eggplant, tomato, wheat, corn, gold
        // Kinds whose share rounds to zero are missing here, because they raise no event.
        std::vector<std::pair<std::string, int>> losses;
    };
    // Case one: 12 / 5 = 2.4 gives 2, 2 / 5 = 0.4 gives no event, 13 / 5 = 2.6 gives 3 and 100
    // gives 20. The gold of the last case shows single-precision arithmetic: the exact fifth is
    // 429496729.4, but floats of that size lie 32 apart and the nearest is 429496736.
    const Case cases[] = {
        {{12, 2, 0, 13, 100}, {{"gold", 20}, {"eggplant", 2}, {"corn", 3}}},
        {{3, 7, 8, 1, 2}, {{"eggplant", 1}, {"tomato", 1}, {"wheat", 2}}},
        {{0, 0, 0, 0, 0}, {}},
        {{1000000, 4, 5, 6, 2147483647},
         {{"gold", 429496736}, {"eggplant", 200000}, {"tomato", 1}, {"wheat", 1}, {"corn", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counts[0]) + " eggplant, " + std::to_string(c.counts[4]) + " gold");
        // Empty the ledger first: each case starts from its own counts.
        GameEvents::OnEggplantLost.Raise(ledger->Eggplant());
        // The last case gains the largest int of gold, so gold left over from an earlier case
        // would overflow the count.
        GameEvents::OnTomatoLost.Raise(ledger->Tomato());
        GameEvents::OnWheatLost.Raise(ledger->Wheat());
        GameEvents::OnCornLost.Raise(ledger->Corn());
        GameEvents::OnGoldLost.Raise(ledger->Gold());
        Carry(c.counts);
        // Emptying the ledger went through the loss events and was journaled as well, so the list
        // is cleared after it and before the hit.
        journal.entries.clear();

        // A hit of exactly the remaining health kills.
        stats->currentHealth = 25;
        Hit(25);
        EXPECT_TRUE(player->IsRespawning());
        EXPECT_EQ(journal.Losses(), c.losses);
        // Subtracts the journaled losses from the counts by matching names, since the losses come
        // in another order. Case one leaves 10, 2, 0, 10 and 80.
        std::array<int, 5> expected = c.counts;
        for (const auto& [kind, amount] : c.losses) {
            const char* kinds[] = {"eggplant", "tomato", "wheat", "corn", "gold"};
            for (std::size_t i = 0; i < 5; ++i)
                if (kind == kinds[i]) expected[i] -= amount;
        }
        EXPECT_EQ(Counts(), expected);
        // Outlasts the three-second respawn. A hit while he is still away is ignored, which would
        // spoil the next case.
        StepSeconds(3.2f);
        ASSERT_FALSE(player->IsRespawning());
    }
}

TEST_F(PlayerDamage, ARespawnBringsTheFarmerBackAtTheSpawnPointWithFullHealthAndPlayGoesOn) {
    // Taken before the death shrinks him to nothing, to compare with the scale he returns at.
    Vector3 originalScale = playerObject->transform().LocalScale();
    stats->currentHealth = 5;
    Hit(40);
    // A deadly hit plays the medium impact, where one he survives plays the light one.
    EXPECT_EQ(HapticDevice().Played().back(), HapticType::MediumImpact);
    EXPECT_EQ(journal.Count("paused"), 1);
    EXPECT_FALSE(input->IsInputOn());
    StepSeconds(0.55f);
    EXPECT_NEAR(playerObject->transform().LocalScale().x, 0.f, 1e-4f) << "shrunk away";

    // A hit while the farmer is away changes nothing: no second penalty, no second pause.
    Carry({0, 0, 0, 0, 50});
    // Drops the pause and hit of the death itself, so anything found below comes from the second
    // hit.
    journal.entries.clear();
    Hit(40);
    EXPECT_TRUE(journal.entries.empty());
    // A second penalty would have taken a fifth, 10 of the 50.
    EXPECT_EQ(ledger->Gold(), 50);

    // Now 2.85 s after the death, just short of the return; the 0.25 s further down brings it to
    // 3.1 s.
    StepSeconds(2.3f);
    EXPECT_TRUE(player->IsRespawning()) << "the whole return takes 3 s";
    EXPECT_EQ(journal.Count("resumed"), 0);
    StepSeconds(0.25f);
    Vector3 at = playerObject->transform().Position();
    EXPECT_NEAR(at.x, SpawnPoint.x, 1e-3f);
    EXPECT_NEAR(at.y, SpawnPoint.y, 1e-3f);
    EXPECT_NEAR(at.z, SpawnPoint.z, 1e-3f);
    Vector3 scale = playerObject->transform().LocalScale();
    EXPECT_NEAR(scale.x, originalScale.x, 1e-4f);
    EXPECT_NEAR(scale.y, originalScale.y, 1e-4f);
    EXPECT_FALSE(player->IsRespawning());
    EXPECT_FLOAT_EQ(stats->currentHealth, stats->maxHealth);
    EXPECT_EQ(journal.Count("resumed"), 1);
    EXPECT_TRUE(input->IsInputOn());
    // Gives the health bar time to catch up with the restored health.
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(BarValue(), stats->maxHealth);

    // The farmer can be hurt again.
    Hit(10);
    EXPECT_FLOAT_EQ(stats->currentHealth, stats->maxHealth - 10);
}

TEST_F(PlayerDamage, ARespawnAndTheGoldPanelOverlappingKeepPlayPausedUntilBothLetGo) {
    struct Overlap {
        const char* name;
        float panelOpensAt;  // seconds after the death; below zero: before it
        float panelClosesAt; // seconds after the death
    };
    // The respawn takes three seconds: the panel opens and closes inside it, or opens before the death
    // and closes in the middle of the respawn, or closes after it.
    const Overlap overlaps[] = {
        {"panel opened and closed during the respawn", 1.f, 2.f},
        {"panel opened during the respawn, closed after it", 1.f, 4.f},
        {"death under the open panel, closed mid-respawn", -0.5f, 1.5f},
        {"death under the open panel, closed after the respawn", -0.5f, 4.f},
    };
    // Each round opens the panel before or after the death, checks the hold just before the close,
    // and then expects release at once or after the respawn, whichever ends last.
    for (const Overlap& overlap : overlaps) {
        SCOPED_TRACE(overlap.name);
        // Play counts as held when the pause is on and the input is off; the trace names the
        // moment that failed.
        auto held = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(PauseTracker::IsPaused());
            EXPECT_FALSE(input->IsInputOn());
        };
        if (overlap.panelOpensAt < 0) {
            ui->OpenGoldUpgradeCanvas();
            StepSeconds(-overlap.panelOpensAt);
        }
        stats->currentHealth = 1;
        Hit(5);
        ASSERT_TRUE(player->IsRespawning());
        // Seconds stepped since the death, so that the close lands at its time whether or not the
        // panel opened in between.
        float now = 0;
        if (overlap.panelOpensAt >= 0) {
            StepSeconds(overlap.panelOpensAt);
            now = overlap.panelOpensAt;
            ui->OpenGoldUpgradeCanvas();
        }
        StepSeconds(overlap.panelClosesAt - now);
        // When the panel closes at 4 s the respawn is already over, so here the panel alone holds
        // the pause.
        held("just before the panel closes");
        // Read before the close, which decides what is expected after it.
        const bool respawning = player->IsRespawning();
        ui->CloseGoldUpgradeCanvas();
        if (respawning) {
            held("after the close, with the respawn still under way");
            // Brings the clock to 3.5 s after the death, past the end of the respawn.
            StepSeconds(3.5f - overlap.panelClosesAt);
            EXPECT_FALSE(player->IsRespawning());
        }
        // Where the panel was the last to let go, no frame has passed since the close: release is
        // immediate.
        EXPECT_FALSE(PauseTracker::IsPaused());
        EXPECT_TRUE(input->IsInputOn());
        EXPECT_FLOAT_EQ(stats->currentHealth, stats->maxHealth);
        StepSeconds(1.f);
    }
}

TEST_F(PlayerDamage, HitsDeathsAndRespawnsAllocateNothingOnceWarm) {
    // The journal's own growth would otherwise be counted as an allocation of the game.
    journal.entries.reserve(256);
    // The test device keeps a growing journal of what it played; a real device keeps none.
    Haptics::SetEnabled(false);
    Carry({10, 10, 10, 10, 10});
    // Covers the three kinds of hit in one run: from 30 a first hit leaves 20, one inside its
    // knock-back leaves 10, and one after it kills. The last wait lets the respawn finish.
    auto series = [&] {
        stats->currentHealth = 30;
        Hit(10);
        StepSeconds(0.2f);
        Hit(10);
        StepSeconds(0.6f);
        Hit(20);
        StepSeconds(3.2f);
    };
    // The first run may allocate what is kept for later; the second is the one measured. Ten of
    // each crop and gold lose 2 now and, from 8, 2 again, so both deaths raise every loss event.
    series();
    std::uint64_t before = AllocationCounter::Count();
    series();
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    // Proves that both runs really went through a death and a return.
    EXPECT_EQ(journal.Count("resumed"), 2);
}

TEST_F(PlayerDamage, DamageThatIsNoNumberOrBelowZeroCostsNothingAndPushesNothing) {
    // Subtracted as they are, -30 would heal him to 80, infinity would kill him and NaN would
    // stick in the health.
    const float damages[] = {std::nanf(""), -30.f, std::numeric_limits<float>::infinity()};
    for (float damage : damages) {
        SCOPED_TRACE(damage);
        stats->currentHealth = 50;
        // The direction holds a NaN too, which would spread into the velocity if it were ever
        // applied.
        player->TakeDamage(damage, {std::nanf(""), 0, 1}, 100.f);
        EXPECT_FLOAT_EQ(stats->currentHealth, 50.f);
        Step(2);
        Vector3 velocity = player->playerRigidbody->Velocity();
        EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
        EXPECT_FALSE(player->IsRespawning());
        // Lets half a second of knock-back run out, so each value meets a farmer at rest.
        StepSeconds(0.6f);
    }
}

TEST_F(PlayerRegeneration, AddsItsValueOnItsRhythmUpToTheMaximumAndHoldsWhilePaused) {
    struct Case {
        float start, afterOneStep;
    };
    // The middle case is cut at the maximum, 100 instead of 105, and the last has nothing to gain.
    const Case cases[] = {{50, 60}, {95, 100}, {100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        stats->maxHealth = 100;
        stats->currentHealth = c.start;
        // The sickle holds the shared scheduler while it swings, so a step may take longer than its cooldown.
        float until = engine->GameTime() + 5.f;
        // Ends at the first change of health. Starting from full there is none, so that case runs
        // to the time limit.
        while (stats->currentHealth == c.start && engine->GameTime() < until)
            Step();
        EXPECT_FLOAT_EQ(stats->currentHealth, c.afterOneStep);
        StepSeconds(5.f);
        EXPECT_LE(stats->currentHealth, 100.f) << "never above the maximum";
        EXPECT_FLOAT_EQ(BarValue(), stats->currentHealth) << "the bar follows";
    }

    stats->currentHealth = 40;
    GameEvents::OnGamePaused.Raise();
    // Six cooldowns long, so regeneration that ignored the pause would show.
    StepSeconds(3.f);
    EXPECT_FLOAT_EQ(stats->currentHealth, 40.f);
    GameEvents::OnGameResume.Raise();
    StepSeconds(5.f);
    EXPECT_GT(stats->currentHealth, 40.f);
}
