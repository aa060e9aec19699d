/*
 * Walks the player onto a closed land's ring and checks what a stay there takes, stores, shows and
 * opens. Each test sets the price and key in the fixture's layout before BuildLevel(), because the
 * land is built from them, then sets the holdings and clears the recorded events so that only the
 * stay is counted. MoveTo() and PayVisit() drive the stay, and the outcome is read from the
 * events, the ledger, the store and the land's own objects. The store outlives a rebuilt level, so
 * cases sharing a test use keys of their own.
 */
#include "LandsFixture.h"
#include "Scripts/Game/FenceBurst.h"
#include "Scripts/Game/LandPaymentPreview.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Helpers/UI/ItemIcons.h"

#include <functional>
#include <string>
#include <vector>

using namespace Harvest;
using namespace Platform;

namespace {

// Positions in a price and in the recorded events, which share the ledger's order.
constexpr std::size_t GoldIndex = 0, WheatIndex = 3, CornIndex = 4;

class LandConnection : public LandsFixture {
protected:
    int DropsInFlight() {
        int count = 0;
        for (Item kind : ProduceItems)
            count += InFlight(kind);
        return count;
    }
    std::string Label(Item item) const {
        // A missing label yields a text that no count can equal, so the comparison fails readably
        // instead of dereferencing null.
        Text* label = connection->countTexts[Harvest::Index(item)].Get();
        return label ? label->text : "<no label>";
    }
};

} // namespace

TEST_F(LandConnection, AStayTakesWhatThePlayerHoldsUpToWhatIsOwed) {
    struct Case {
        const char* what;
        std::size_t item;
        int price, held;
        int paid, drops, owed;
        bool opens;
    };
    // The drops fit one for each full ten paid, with at least 1 and at most 20: 30 gives 3, 12
    // gives 1, 0 still gives 1, and 250 would give 25 but is held to 20. Gold bursts none.
    const Case cases[] = {
        {"enough wheat", WheatIndex, 30, 50, 30, 3, 0, true},
        {"too little wheat", WheatIndex, 30, 12, 12, 1, 18, false},
        {"no wheat at all still bursts one drop", WheatIndex, 30, 0, 0, 1, 30, false},
        {"a debt pays nothing", WheatIndex, 30, -5, 0, 1, 30, false},
        {"a big corn payment bursts at most 20 drops", CornIndex, 250, 400, 250, 20, 0, true},
        {"gold is paid without drops", GoldIndex, 60, 100, 60, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Land().price = {};
        Land().price[c.item] = c.price;
        // A key of its own for each case, numbered by its place in the table; with a shared key,
        // the remainder or the open flag stored by one case would be read by the next.
        Land().key = std::string("Case") + std::to_string(&c - cases);
        BuildLevel();
        StepSeconds(3); // drops of the case before have landed
        Resource resource = static_cast<Resource>(c.item);
        Hold(resource, c.held);
        events.Clear();

        MoveTo(ConnectionPosition);
        // Just past the stay time: the payment has been made, but its drops are still in the air
        // to be counted.
        StepSeconds(tuning.lands.needTimeForUnlock + 0.05f);
        // One event is expected even when nothing could be paid; it then carries the amount 0. A
        // debt of -5 also pays 0 and stays at -5.
        EXPECT_EQ(events.lost[c.item], std::vector<int>{c.paid});
        EXPECT_EQ(DropsInFlight(), c.drops);
        EXPECT_EQ(ledger->Amount(resource), c.held - c.paid);
        EXPECT_EQ(connection->Owed(static_cast<Item>(c.item)), c.owed);
        EXPECT_EQ(Label(static_cast<Item>(c.item)), std::to_string(c.owed));
        EXPECT_EQ(Stored(Land().key + LandscapeConnectionHandler::KeyOf(static_cast<Item>(c.item))), c.owed);
        EXPECT_EQ(connection->IsOpen(), c.opens);
        EXPECT_EQ(LandContent()->ActiveSelf(), c.opens);
        // Steps off the ring so that the next case's land is not built around a player already
        // standing on it.
        MoveTo(Away);
    }
}

TEST_F(LandConnection, EveryPaymentSavesTheCountsWithWhatIsOwedAndAPartPaidLandIsPaidOffOverVisits) {
    Land().price = {10, 0, 0, 30, 0};
    BuildLevel();
    Hold(Resource::Gold, 4);
    Hold(Resource::Wheat, 12);
    // Leaves an unsaved change in the store, so that finding none pending after the visit proves
    // that the payment saved.
    Store().SetInt("Unflushed", 1);
    ASSERT_TRUE(Store().HasPendingChanges());
    PayVisit();
    EXPECT_FALSE(Store().HasPendingChanges());
    // The player held less than the price of both items, so all of it went: 10 - 4 leaves 6 gold
    // owed and 30 - 12 leaves 18 wheat.
    EXPECT_EQ(Stored("Farm2Gold"), 6);
    EXPECT_EQ(Stored("Farm2Wheat"), 18);
    // The counts the payment took from are saved with it, or the same produce could pay again.
    EXPECT_EQ(Stored("GoldAmount"), 0);
    EXPECT_EQ(Stored("WheatAmount"), 0);

    // A new scene over the same store shows and asks for the rest only.
    BuildLevel();
    EXPECT_EQ(connection->Owed(Item::Gold), 6);
    EXPECT_EQ(Label(Item::Gold), "6");
    EXPECT_EQ(Label(Item::Wheat), "18");
    EXPECT_FALSE(LandContent()->ActiveSelf());
    Hold(Resource::Gold, 100);
    Hold(Resource::Wheat, 100);
    events.Clear();
    PayVisit();
    EXPECT_EQ(events.lost[GoldIndex], std::vector<int>{6});
    EXPECT_EQ(events.lost[WheatIndex], std::vector<int>{18});
    EXPECT_TRUE(connection->IsOpen());
    // The open state is stored as 1 under the land's bare key, beside the item keys that hold the
    // remainders.
    EXPECT_EQ(Stored("Farm2"), 1);
}

TEST_F(LandConnection, WhatIsStillOwedIsReadFromTheStoreWithinThePrice) {
    struct Case {
        const char* what;
        int stored;
        int owed;
        bool opensOnAStayWithNothingHeld;
    };
    const Case cases[] = {
        {"nothing stored: the full price", -1, 30, false},
        {"a remainder", 18, 18, false},
        {"a remainder of 0 counts as paid", 0, 0, true},
        {"more than the price asks for the price", 999, 30, false},
        {"below nothing counts as paid", -7, 0, true},
    };
    Hold(Resource::Wheat, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Land().key = std::string("Stored") + std::to_string(&c - cases);
        Land().price = {0, 0, 0, 30, 0};
        // In this table -1 means that nothing is written, so the land finds no remainder and asks
        // for its full price.
        if (c.stored != -1) Store().SetInt(Land().key + "Wheat", c.stored);
        BuildLevel();
        EXPECT_EQ(connection->Owed(Item::Wheat), c.owed);
        EXPECT_EQ(Label(Item::Wheat), std::to_string(c.owed));
        events.Clear();
        PayVisit();
        EXPECT_EQ(connection->IsOpen(), c.opensOnAStayWithNothingHeld);
        // A paid item is not paid again.
        EXPECT_EQ(events.lost[WheatIndex].size(), c.owed > 0 ? 1u : 0u);
    }
}

TEST_F(LandConnection, LeavingBeforeTheStayTimePaysNothingAndRunsTheIndicatorsBack) {
    Land().price = {10, 0, 0, 0, 0};
    BuildLevel();
    Hold(Resource::Gold, 50);
    events.Clear();
    const float need = tuning.lands.needTimeForUnlock;

    MoveTo(ConnectionPosition);
    EXPECT_EQ(events.stopAttack, 1);
    // Halfway through the stay the fill should be near 0.5; the wide bounds leave room for frame
    // timing and easing.
    StepSeconds(need * 0.5f);
    float fill = connection->borderIndicator->FillAmount();
    EXPECT_GT(fill, 0.2f);
    EXPECT_LT(fill, 0.8f);
    // Brings the stay to about 0.15 seconds short of the needed time, so that leaving comes just
    // before the payment.
    StepSeconds(need * 0.5f - 0.15f);
    MoveTo(Away);
    EXPECT_TRUE(events.lost[GoldIndex].empty());
    EXPECT_EQ(events.resumeAttack, 1);
    EXPECT_EQ(connection->TimeInArea(), 0.f);
    // The stay time drops to 0 at once on leaving, but the indicators take a while to run back, so
    // they are checked only after a full stay's length.
    StepSeconds(need + 0.1f);
    EXPECT_EQ(connection->borderIndicator->FillAmount(), 0.f);
    EXPECT_NEAR(connection->correctIndicator->GetColor().a, 0.f, 1e-4f);

    // The next visit counts from 0 again: most of the stay pays nothing yet.
    MoveTo(ConnectionPosition);
    // Had the first visit's time been kept, this would already pay. The stop is 0.2 seconds short,
    // and the 0.3 that follow carry it past the end.
    StepSeconds(need - 0.2f);
    EXPECT_TRUE(events.lost[GoldIndex].empty());
    StepSeconds(0.3f);
    EXPECT_EQ(events.lost[GoldIndex], std::vector<int>{10});
    EXPECT_EQ(events.resumeAttack, 2); // the payment lets the tools attack again
    EXPECT_NEAR(connection->correctIndicator->GetColor().a, tuning.lands.indicateTransparency, 0.02f);
}

TEST_F(LandConnection, AScreenOverPlayHoldsTheStaySoNothingIsPaidBehindItAndTheStayStartsOver) {
    Land().price = {10, 0, 0, 0, 0};
    BuildLevel();
    Hold(Resource::Gold, 50);
    events.Clear();
    const float need = tuning.lands.needTimeForUnlock;

    MoveTo(ConnectionPosition);
    StepSeconds(need * 0.75f);
    Harvest::GameEvents::OnGamePaused.Raise(); // a level-up's offer comes up mid-stay
    // Twice the stay time, so the payment would be due if the clock ran on behind the screen.
    StepSeconds(need * 2);
    EXPECT_TRUE(events.lost[GoldIndex].empty()) << "nothing is paid while a screen holds the game";
    EXPECT_EQ(connection->TimeInArea(), 0.f);
    EXPECT_EQ(connection->borderIndicator->FillAmount(), 0.f);

    Harvest::GameEvents::OnGameResume.Raise();
    // The player has not left the ring, so the new stay begins without another step onto it.
    StepSeconds(need - 0.2f);
    EXPECT_TRUE(events.lost[GoldIndex].empty()) << "the stay counts again from its start";
    EXPECT_GT(connection->borderIndicator->FillAmount(), 0.8f);
    StepSeconds(0.3f);
    EXPECT_EQ(events.lost[GoldIndex], std::vector<int>{10});
}

TEST_F(LandConnection, ALevelOnlyLandOpensOnAStayOnceThePlayerHasTheLevel) {
    Land().price = {};
    Land().minimumLevel = 2;
    BuildLevel();
    Hold(Resource::Gold, 50);
    events.Clear();
    PayVisit();
    EXPECT_FALSE(connection->IsOpen());
    for (const auto& lost : events.lost)
        EXPECT_TRUE(lost.empty()); // the level is compared, never paid

    // The experience that level 1 asks for, raised in a single event, takes the player to level 2
    // and brings up the offer.
    GameEvents::OnEntityKilled.Raise(LevelingSystem::ThresholdFor(1));
    ASSERT_EQ(player->GetCurrentLevel(), 2);
    PayVisit();
    EXPECT_FALSE(connection->IsOpen()) << "nothing opens behind the level-up's offer";
    // Taking an upgrade answers the offer, which lets stays count again. The gold is read only
    // after it, so the comparison below covers the visit alone.
    ToolLevelHandler::I->UpgradeSickle();
    const int gold = ledger->Gold();
    PayVisit();
    EXPECT_TRUE(connection->IsOpen());
    EXPECT_EQ(ledger->Gold(), gold);
}

TEST_F(LandConnection, AnOpeningLandPopsInAndItsFencesGoWhenThePopInEnds) {
    Land().price = {10, 0, 0, 0, 0};
    BuildLevel();
    std::vector<PlantBlock*> crops;
    level->GetComponentsInChildren(crops);
    EXPECT_TRUE(crops.empty()); // a closed land's crops are out of play
    ASSERT_TRUE(BordersActive());
    // Taken while the land is closed, as the full size that the pop-in has to end at.
    Vector3 scale = LandContent()->transform().LocalScale();
    Hold(Resource::Gold, 10);

    MoveTo(ConnectionPosition);
    StepSeconds(tuning.lands.needTimeForUnlock + 0.05f);
    ASSERT_TRUE(connection->IsOpen());
    EXPECT_EQ(connection->unlockParticle->PlayCount(), 1);
    EXPECT_TRUE(LandContent()->ActiveSelf());
    EXPECT_FALSE(connection->unlockObject->ActiveSelf());
    // Only a moment after the payment the pop-in has barely begun, so the land is active but still
    // under half its size, and the fences have to stand.
    EXPECT_LT(LandContent()->transform().LocalScale().x, 0.5f * scale.x);
    EXPECT_TRUE(BordersActive());
    StepSeconds(LandscapeConnectionHandler::UnlockAnimationDuration);
    EXPECT_FALSE(BordersActive());
    EXPECT_NEAR(LandContent()->transform().LocalScale().x, scale.x, 1e-4f);
    level->GetComponentsInChildren(crops);
    // The fixture's field is 3 plants by 2 rows, which makes 6.
    EXPECT_EQ(crops.size(), 6u);

    // The open land's area takes no more stays: nothing is paid or played again.
    MoveTo(Away);
    events.Clear();
    PayVisit();
    // Not even a stay begins: walking onto the ring of an open land leaves the tools attacking.
    EXPECT_EQ(events.stopAttack, 0);
    EXPECT_EQ(connection->unlockParticle->PlayCount(), 1);
}

TEST_F(LandConnection, AnOpeningLandsFencesFlyAwayFromTheRingAndFadeOutWhileTheirWallsHoldUntilThePopIn) {
    Land().price = {10, 0, 0, 0, 0};
    BuildLevel();
    Hold(Resource::Gold, 10);
    struct Seen {
        // A drawn part of a fence with the place it stood in before the burst, to measure its
        // flight against.
        MeshRenderer* piece;
        Vector3 start;
    };
    std::vector<Seen> pieces;
    std::vector<FenceBurst*> bursts;
    for (const auto& fence : connection->borderColliders) {
        bursts.push_back(fence->GetComponent<FenceBurst>());
        ASSERT_TRUE(bursts.back());
        std::vector<MeshRenderer*> drawn;
        fence->GetComponentsInChildren(drawn);
        for (MeshRenderer* piece : drawn)
            pieces.push_back({piece, piece->transform().Position()});
    }
    // Also guards bursts[0] below: a piece can only have been found if there was a fence with its
    // burst.
    ASSERT_FALSE(pieces.empty());
    // Measures along the ground only, so the rise of a piece does not count as distance from the
    // ring.
    auto fromRing = [](Vector3 p) {
        return glm::length(Vector2(p.x - ConnectionPosition.x, p.z - ConnectionPosition.z));
    };

    MoveTo(ConnectionPosition);
    // Runs until the first fence is halfway through its flight. The limit of 600 frames, 12
    // seconds at 0.02 each, makes a burst that never starts fail at the check below instead of
    // looping forever.
    for (int frame = 0; frame < 600 && bursts[0]->Flight() < 0.5f; ++frame)
        Step(1, StepTime);
    ASSERT_TRUE(connection->IsOpen());
    for (const Seen& seen : pieces) {
        const Vector3 now = seen.piece->transform().Position();
        EXPECT_GT(fromRing(now), fromRing(seen.start) + 0.5f) << "flies away from the ring";
        EXPECT_GT(now.y, seen.start.y + 0.5f) << "arcs up";
        const float alpha = seen.piece->GetMaterial().GetColor().a;
        EXPECT_GT(alpha, 0.f);
        EXPECT_LT(alpha, 0.6f) << "fading";
    }
    EXPECT_TRUE(BordersActive()) << "the walls still block the way while the land pops in";

    // The second half of the flight and a little more, after which each piece has to be switched
    // off. The walls go later, once the pop-in has ended.
    StepSeconds(tuning.lands.fenceBurst.time * 0.5f + 0.05f);
    for (const Seen& seen : pieces)
        EXPECT_FALSE(seen.piece->gameObject().ActiveSelf())
            << "nothing of the fence is drawn once it has flown";
    StepSeconds(LandscapeConnectionHandler::UnlockAnimationDuration);
    EXPECT_FALSE(BordersActive());
}

TEST_F(LandConnection, ALandStoredAsOpenStartsOpenWithoutItsPopIn) {
    Land().price = {10, 0, 0, 0, 0};
    // Stored before BuildLevel(), because the land decides how to start from what the store holds
    // when it is built.
    Store().SetInt("Farm2", 1);
    BuildLevel();
    EXPECT_TRUE(LandContent()->ActiveSelf());
    EXPECT_FALSE(connection->unlockObject->ActiveSelf());
    EXPECT_FALSE(BordersActive());
    EXPECT_EQ(connection->unlockParticle->PlayCount(), 0);
    // Full size from the start and no particle played: without a pop-in nothing would grow the
    // land later.
    EXPECT_EQ(LandContent()->transform().LocalScale(), Vector3{1});
    std::vector<PlantBlock*> crops;
    level->GetComponentsInChildren(crops);
    EXPECT_EQ(crops.size(), 6u);
}

TEST_F(LandConnection, DuringAStayTheBoardShowsWhatTheStayWillTakeAndSaysToKeepStanding) {
    const StayTexts& texts = tuning.lands.stayTexts;
    struct Case {
        const char* what;
        int gold, wheat;
        std::string goldTake, wheatTake, line;
    };
    // Each amount is the smaller of what is held and what is owed: 40 gold against 100 shows -40,
    // and 50 wheat against 30 shows -30. That leaves 60 gold owed, so the first line speaks of
    // paying; 120 gold and 30 wheat cover everything, so the second speaks of opening.
    const Case cases[] = {
        {"part of the price", 40, 50, "-40", "-30", texts.keepStandingToPay},
        {"all of it", 120, 30, "-100", "-30", texts.keepStandingToOpen},
        {"nothing the land asks for", 0, 0, "", "", texts.nothingToPay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Land().price = {};
        Land().price[GoldIndex] = 100;
        Land().price[WheatIndex] = 30;
        Land().key = std::string("Preview") + std::to_string(&c - cases);
        BuildLevel();
        Hold(Resource::Gold, c.gold);
        Hold(Resource::Wheat, c.wheat);
        auto* preview = level->GetComponentInChildren<LandPaymentPreview>(true);
        ASSERT_TRUE(preview);
        // Reads the label anew at each call, so the same helper serves before, during and after
        // the stay.
        auto take = [&](Item item) { return preview->takeLabels[Harvest::Index(item)]->text; };
        auto lineShown = [&] { return preview->banner->ActiveInHierarchy(); };
        Step();
        EXPECT_FALSE(lineShown()) << "off the ring the board shows only what is owed";
        EXPECT_EQ(take(Item::Gold), "");

        MoveTo(ConnectionPosition);
        StepSeconds(tuning.lands.needTimeForUnlock / 2);
        EXPECT_EQ(take(Item::Gold), c.goldTake);
        EXPECT_EQ(take(Item::Wheat), c.wheatTake);
        ASSERT_TRUE(lineShown());
        EXPECT_EQ(preview->bannerText->text, c.line);
        EXPECT_EQ(ledger->Gold(), c.gold) << "nothing is taken before the stay is up";

        StepSeconds(tuning.lands.needTimeForUnlock / 2 + 0.1f);
        // The stay takes no more than the price: of 120 gold 100 go and 20 stay, while 40 go
        // entirely.
        EXPECT_EQ(ledger->Gold(), c.gold - std::min(c.gold, 100)) << "the stay took what it showed";
        EXPECT_FALSE(lineShown()) << "the stay is used up";
        // An opened land takes its board away with it.
        if (!connection->IsOpen()) {
            EXPECT_EQ(take(Item::Wheat), "");
        }
        MoveTo(Away);
    }
}

TEST_F(LandConnection, TheBoardDrawsEachItemWithItsOwnIconAndALevelAsALockWithItsNumber) {
    Land().price = {100, 5, 6, 7, 8};
    Land().minimumLevel = 3;
    BuildLevel();
    const Transform* board = nullptr;
    // Held in a std::function because it calls itself to walk the whole tree; a plain lambda could
    // not name itself.
    std::function<void(const Transform&)> findBoard = [&](const Transform& at) {
        if (at.gameObject().Name() == "Board") board = &at;
        for (const Transform* child : at.Children())
            findBoard(*child);
    };
    findBoard(level->transform());
    ASSERT_TRUE(board);
    auto sprites = [](const Transform& icon) {
        std::vector<std::string> drawn;
        for (const Transform* part : icon.Children())
            drawn.push_back(part->GetComponent<Image>()->sprite);
        return drawn;
    };
    std::vector<std::vector<std::string>> icons;
    std::vector<std::string> counts;
    // The children are read in order, so icons and counts each come out in the order of the
    // board's rows and can be compared by index.
    for (const Transform* child : board->Children()) {
        const std::string& name = child->gameObject().Name();
        if (name == "Price Icon" || name == "Price Level Lock") icons.push_back(sprites(*child));
        if (name == "Price Count") counts.push_back(child->GetComponent<Text>()->text);
    }
    // One row per item of the price in the items' order, each drawn as the heads-up display draws it.
    ASSERT_EQ(icons.size(), ItemCount + 1);
    for (Item item : AllItems) {
        SCOPED_TRACE(std::string(NameOf(item)));
        std::vector<std::string> expected;
        for (const ItemIcons::IconPart& part : ItemIcons::PartsOf(item))
            expected.emplace_back(part.sprite);
        EXPECT_EQ(icons[Harvest::Index(item)], expected);
    }
    EXPECT_EQ(icons.back(), std::vector<std::string>{"Lock"});
    EXPECT_EQ(counts, (std::vector<std::string>{"100", "5", "6", "7", "8", "LV 3"}));
}
