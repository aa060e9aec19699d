// The screen's own answers to the big moments: coins from a sale to the gold counter, a death's losses
// over the counters with a notice until the farmer is back, and the picked level-up card flying to the
// farmer while play goes on.
#include "Platform/Core/AllocationCounter.h"
#include "Scripts/Core/CardFlight.h"
#include "Scripts/Core/CoinFlight.h"
#include "Scripts/Core/DeathNotice.h"
#include "Scripts/Core/ScreenEffectsLayout.h"
#include "Scripts/Core/ScreenFlight.h"
#include "Scripts/UI/UpgradeScreensFixture.h"

#include <glm/geometric.hpp>

using namespace Harvest;
using namespace Platform;

namespace {

// Each offer's card and what the flying copy takes from it: sickle, water bottle, shoes.
struct OfferParts {
    // Pointers to members, not to widgets: they are applied to the current handler with tools->*,
    // so this constant table holds nothing that belongs to one test's scene.
    Ref<Button> ToolLevelHandler::*button;
    Ref<Text> ToolLevelHandler::*name;
    Ref<Image> ToolLevelHandler::*icon;
};
// The order is the offer index the tests use: OfferButton(1) is the water bottle.
const OfferParts Offers[] = {
    {&ToolLevelHandler::sickleUpgradeButton, &ToolLevelHandler::sickleUpgradeName,
     &ToolLevelHandler::sickleUpgradeIcon},
    {&ToolLevelHandler::waterBottleUpgradeButton, &ToolLevelHandler::waterBottleUpgradeName,
     &ToolLevelHandler::waterBottleUpgradeIcon},
    {&ToolLevelHandler::shoesUpgradeButton, &ToolLevelHandler::shoesUpgradeName,
     &ToolLevelHandler::shoesUpgradeIcon},
};

class ScreenEffects : public UpgradeScreensFixture {
protected:
    // The effects go on after the base fixture has made the screens, since they need the in-game
    // panel, its parent and the counters. One frame runs before the three instances are fetched.
    ScreenEffects() {
        Transform& inGame = ui->panels.inGame->transform();
        BuildScreenEffects(*inGame.Parent(), inGame, ui->hud, tuning.feedback);
        Step();
        coins = CoinFlight::I.Get();
        losses = DeathNotice::I.Get();
        card = CardFlight::I.Get();
    }

    // Relative to the farmer, so the point moves with wherever the fixture puts the player.
    Vector3 ShopInView() const { return player->transform().Position() + Vector3{-6, 0, 4}; }
    // Raises the gain event with the difference, which ends at exactly this count whatever was
    // held: with 80 gold, Hold(Gold, 100) raises 20. A smaller target raises a negative gain.
    void Hold(Item item, int count) { GameEvents::Gained(item).Raise(count - ledger->Count(item)); }
    void Die() { player->TakeDamage(1e6f, {0, 0, 1}, 0); }
    Button& OfferButton(std::size_t offer) const { return *(tools->*Offers[offer].button).Get(); }
    void LevelUpAndWait() {
        LevelUp();
        WaitForTheFades();
    }
    // Both halves are needed: the game can be unpaused while the input is still switched off.
    bool Playing() const { return !PauseTracker::IsPaused() && input->IsInputOn(); }
    // Drops z, because distances on the screen lie in x and y.
    static float Apart(Vector3 a, Vector3 b) { return glm::length(Vector2{a.x - b.x, a.y - b.y}); }

    CoinFlight* coins = nullptr;
    DeathNotice* losses = nullptr;
    CardFlight* card = nullptr;
};

} // namespace

TEST_F(ScreenEffects, ASaleSendsACoinFromTheShopThatLandsOnTheGoldCounterAndGoes) {
    ASSERT_TRUE(coins && coins->target.Get());
    // Dereferenced without a check, so the shop point has to be one the camera can see.
    const Vector3 shop = *ScreenFlight::ScreenPointOf(ShopInView());
    CoinFlight::Launch(ShopInView());
    ASSERT_EQ(coins->Flying(), 1);
    const Image* coin = nullptr;
    // Flying coins are found by name among the active children. The pointer is read again after
    // landing, which works because a landed coin is switched off, not destroyed.
    for (Transform* child : coins->transform().Children())
        if (child->gameObject().ActiveSelf() && child->gameObject().Name() == "Flying Coin")
            coin = child->gameObject().GetComponent<Image>();
    ASSERT_NE(coin, nullptr);
    EXPECT_LT(Apart(coin->transform().Position(), shop), 1.f) << "it leaves where the shop shows";

    // At 97% of the flight, less than 5% of the distance may remain. The further 10% carries it
    // past the end, to 107%.
    StepSeconds(coins->look.time * 0.97f);
    EXPECT_EQ(coins->Flying(), 1);
    EXPECT_LT(Apart(coin->transform().Position(), coins->Landing()), Apart(shop, coins->Landing()) * 0.05f)
        << "almost on the counter";
    StepSeconds(coins->look.time * 0.1f);
    EXPECT_EQ(coins->Flying(), 0);
    EXPECT_FALSE(coin->gameObject().ActiveSelf());
}

TEST_F(ScreenEffects, ABigSaleReusesItsCoinsAndAllocatesNothing) {
    // Launches three times the coin limit, one per frame, so the limit is exceeded and launches
    // have to cope with every coin being in the air.
    auto sale = [this] {
        for (int i = 0; i < 3 * coins->look.coins; ++i) {
            CoinFlight::Launch(ShopInView());
            Step();
        }
        EXPECT_LE(coins->Flying(), coins->look.coins);
        StepSeconds(coins->look.time + 0.1f);
        EXPECT_EQ(coins->Flying(), 0);
    };
    // The first sale may allocate while the coins are made; the second has to run entirely on what
    // the first left behind.
    sale();
    const std::uint64_t before = AllocationCounter::Count();
    sale();
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    // A point behind the camera or no number sends nothing.
    CoinFlight::Launch(Vector3{NAN, 0, 0});
    EXPECT_EQ(coins->Flying(), 0);
}

TEST_F(ScreenEffects, ADeathShowsTheTunedShareOverEachCounterThatLostAndSaysSoUntilTheFarmerIsBack) {
    struct Case {
        float share;
        const char* count;
        const char* line;
        int goldLeft;
    };
    const Case cases[] = {{0.2f, "-20%", "YOU LOST 20% OF EVERYTHING", 80},
                          {0.25f, "-25%", "YOU LOST 25% OF EVERYTHING", 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Set before the death, so the loss, the counts and the line all have to follow this
        // share: 0.2 of 100 gold leaves 80, 0.25 leaves 75.
        player->tuning.deathPenaltyShare = c.share;
        // Tops the gold up again in the second case, where the first death has left 80.
        Hold(Item::Gold, 100);
        Hold(Item::Wheat, 12);
        Hold(Item::Corn, 0);
        Die();
        EXPECT_EQ(ledger->Gold(), c.goldLeft);
        EXPECT_TRUE(losses->IsCountShown(Item::Gold));
        EXPECT_TRUE(losses->IsCountShown(Item::Wheat));
        EXPECT_FALSE(losses->IsCountShown(Item::Corn)) << "nothing was taken from it";
        EXPECT_EQ(losses->counts[Index(Item::Gold)]->text, c.count);
        EXPECT_EQ(losses->lossLine->text, c.line);
        EXPECT_TRUE(losses->IsNoticeShown());

        // Between two ends: the counts are gone by 2.5 s while the respawn still runs, and the
        // respawn is over by 3.2 s. Retuning either time can break these checks.
        StepSeconds(2.5f);
        EXPECT_TRUE(player->IsRespawning());
        EXPECT_TRUE(losses->IsNoticeShown()) << "still on the way back";
        EXPECT_FALSE(losses->IsCountShown(Item::Gold)) << "the counts have floated away";
        StepSeconds(0.7f);
        EXPECT_FALSE(player->IsRespawning());
        EXPECT_FALSE(losses->IsNoticeShown()) << "the farmer is back";
    }
}

TEST_F(ScreenEffects, APickedCardFliesToTheFarmerWhilePlayGoesOnAtOnce) {
    LevelUpAndWait();
    Tap(OfferButton(1));
    EXPECT_TRUE(Playing()) << "nothing waits for the flight";
    ASSERT_TRUE(card->IsFlying());
    EXPECT_EQ(card->name->text, (tools->*Offers[1].name)->text);
    EXPECT_EQ(card->icon->sprite, (tools->*Offers[1].icon)->sprite);
    EXPECT_EQ(card->level->text, tools->waterBottleNextLevel->text);

    // The card pops first and then travels, so the sample is the whole pop plus 97% of the flight.
    StepSeconds(card->look.popTime + card->look.time * 0.97f);
    // Taken after the wait: play goes on during the flight, so the farmer's place on the screen is
    // read at the moment of comparison.
    const Vector3 farmer = *ScreenFlight::ScreenPointOf(player->transform().Position());
    EXPECT_LT(Apart(card->card->transform().Position(), farmer), 40.f) << "it lands on the farmer";
    StepSeconds(card->look.time * 0.1f);
    EXPECT_FALSE(card->IsFlying());
    EXPECT_FALSE(card->card->gameObject().ActiveSelf());
}

TEST_F(ScreenEffects, AFlightCutShortLeavesPlayAsItIs) {
    // Two level-ups: the second pick starts the card over with its own offer.
    LevelUp();
    LevelUpAndWait();
    Tap(OfferButton(0));
    ASSERT_TRUE(card->IsFlying());
    // Play stays stopped because of the unanswered offer, not because of the card in the air.
    EXPECT_FALSE(Playing()) << "the second level-up is still to answer";
    WaitForTheFades();
    Tap(OfferButton(2));
    EXPECT_TRUE(card->IsFlying());
    // The third offer's name shows that the card was filled again, not left with the first pick's
    // texts.
    EXPECT_EQ(card->name->text, (tools->*Offers[2].name)->text);
    EXPECT_TRUE(Playing());

    // The flying card gone from under it (a reload tearing the screens down) ends the flight quietly.
    card->card->gameObject().Destroy();
    // The flight has to notice that its card is gone and end itself; play, already running, must
    // not change.
    StepSeconds(0.1f);
    EXPECT_FALSE(card->IsFlying());
    EXPECT_TRUE(Playing());
}

TEST_F(ScreenEffects, TheLossCountsAndTheCardFlightAllocateNothingOnceWarm) {
    LevelUpAndWait();
    // Built once outside the round, so that collecting the parts is not counted.
    CardFlight::Picked picked{OfferButton(0).GetComponent<Image>(), nullptr, (tools->*Offers[0].icon).Get(),
                              (tools->*Offers[0].name).Get(), tools->sickleNextLevel.Get()};
    auto round = [&] {
        DeathNotice::Show({20, 2, 0, 3, 0}, 0.2f);
        StepSeconds(losses->look.time + 0.1f);
        // No death happens here, so no returning farmer takes the notice down; the round hides it
        // itself.
        DeathNotice::Hide();
        CardFlight::Launch(picked, player->transform().Position());
        StepSeconds(card->look.popTime + card->look.time + 0.1f);
    };
    round();
    const std::uint64_t before = AllocationCounter::Count();
    round();
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    EXPECT_FALSE(losses->IsNoticeShown());
    EXPECT_FALSE(card->IsFlying());
}
