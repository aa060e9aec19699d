#include "Scripts/Plants/PlantFixture.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Harvest;
using namespace Platform;

namespace {

enum class Mode { Collectable, Sellable, Unlock };

const char* Name(Mode mode) {
    switch (mode) {
    case Mode::Collectable:
        return "collectable";
    case Mode::Sellable:
        return "sellable";
    case Mode::Unlock:
        return "unlock";
    }
    return "";
}

class PlantDrops : public PlantFixture {
protected:
    PlantDrops() {
        // Far from the player and the sell point, so that a drop bursting out of it is still on its way
        // for a good while after the burst.
        farCentre = &engine->CreateObject("Far Centre").transform();
        farCentre->SetPosition({40, 0, 40});
    }

    void Initialize(PlantDrop& drop, Mode mode, int gainValue = 5) {
        switch (mode) {
        case Mode::Collectable:
            drop.InitializePlantDropAsCollectable(*farCentre, gainValue);
            break;
        case Mode::Sellable:
            drop.InitializePlantDropAsSellable(*farCentre);
            break;
        case Mode::Unlock:
            drop.InitializePlantDropAsUnlock(*farCentre);
            break;
        }
    }

    /// Keeps the player standing on the drop for `seconds`.
    void StandOn(const PlantDrop& drop, float seconds) {
        double end = engine->GameTimePrecise() + seconds;
        while (engine->GameTimePrecise() < end) {
            player->playerRigidbody->SetPosition(drop.transform().Position());
            Step();
        }
    }

    Transform* farCentre = nullptr;
};

} // namespace

TEST_F(PlantDrops, ACollectableDropIsNotTakenByTouchDuringItsBurstButAtItsFirstHomingFrame) {
    PlantDrop& drop = TakeWheatDrop({0, 5, 6});
    drop.InitializePlantDropAsCollectable(*farCentre, 2);
    StandOn(drop, PlantDrop::BurstDuration - 0.05f);
    EXPECT_TRUE(events.wheat.empty());
    EXPECT_FALSE(drop.IsReadyForCollecting());
    EXPECT_TRUE(drop.InFlight());

    StandOn(drop, 0.1f);
    EXPECT_EQ(events.wheat, std::vector<int>{2});
    EXPECT_FALSE(drop.gameObject().ActiveSelf());
    StepSeconds(2);
    EXPECT_EQ(events.wheat, std::vector<int>{2});
    EXPECT_EQ(Plays("collect"), 1);
}

TEST_F(PlantDrops, AHomingDropArrivesByHorizontalDistanceAtAnyHeight) {
    struct Case {
        Vector3 offset; // from the player
        bool collected;
    };
    const Case cases[] = {{{1.f, 12.f, 0}, true},
                          {{0, 30.f, -1.2f}, true},
                          {{1.0f, 0, 1.0f}, true},
                          {{6.f, 0, 0}, false},
                          {{0, 2.f, 4.f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Math::ToString(c.offset));
        events = {};
        PlantDrop& drop = TakeWheatDrop({40, 3, 40});
        drop.InitializePlantDropAsCollectable(*farCentre, 1);
        StepSeconds(PlantDrop::BurstDuration + 0.05f);
        ASSERT_TRUE(drop.IsReadyForCollecting());
        drop.dropRigidbody->SetPosition(player->transform().Position() + c.offset);
        drop.dropRigidbody->SetVelocity(Vector3{0});
        Step();
        EXPECT_EQ(events.wheat.size(), c.collected ? 1u : 0u);
        EXPECT_EQ(drop.gameObject().ActiveSelf(), !c.collected);
        drop.gameObject().SetActive(false);
    }
}

TEST_F(PlantDrops, ASellableDropPaysItsPricesOnceAtTheSellPointAndIgnoresThePlayer) {
    constexpr int most = std::numeric_limits<int>::max();
    struct Case {
        int multiplier;
        int paid;
    };
    const Case cases[] = {{1, 7}, {4, 28}, {most, most}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        events = {};
        int collects = Plays("collect");
        PlantDrop& drop = TakeWheatDrop();
        drop.tuning.sellPrice = 7;
        drop.InitializePlantDropAsSellable(player->transform());
        drop.SellMultiplier = c.multiplier;
        StandOn(drop, 1.f);
        EXPECT_TRUE(events.gold.empty());
        player->playerRigidbody->SetPosition({0, 0, 0});
        StepSeconds(4);
        EXPECT_EQ(events.gold, std::vector<int>{c.paid});
        EXPECT_EQ(events.Produce(), 0u);
        EXPECT_EQ(Plays("collect") - collects, 1);
        EXPECT_FALSE(drop.gameObject().ActiveSelf());
    }
}

TEST_F(PlantDrops, TouchingTheSellShopSellsACollectableOrSellableDropButNeverAnUnlockDrop) {
    struct Case {
        Mode mode;
        float touchAt; // seconds after the initialisation
        std::vector<int> gold;
    };
    const Case cases[] = {
        {Mode::Collectable, 0.3f, {7}}, // during the burst
        {Mode::Collectable, 0.9f, {7}}, // on its way to the player
        {Mode::Sellable, 0.9f, {21}},
        {Mode::Unlock, 0.3f, {}}, // it carries nothing: the land was paid already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Name(c.mode) << " at " << c.touchAt);
        events = {};
        PlantDrop& drop = TakeWheatDrop({40, 3, 40});
        drop.tuning.sellPrice = 7;
        drop.SellMultiplier = 3; // left from an earlier sale: the initialisation starts afresh
        Initialize(drop, c.mode);
        if (c.mode == Mode::Sellable) drop.SellMultiplier = 3; // as the ledger sets it for a big sale
        StepSeconds(c.touchAt);
        GameObject& shop = SellShop(drop.transform().Position());
        StepSeconds(4);
        EXPECT_EQ(events.gold, c.gold);
        EXPECT_EQ(events.Produce(), 0u);
        // Nothing from the sold drop's flight runs on in the pool.
        EXPECT_FALSE(drop.gameObject().ActiveSelf());
        EXPECT_FALSE(drop.InFlight());
        shop.Destroy();
        Step();
    }
}

// What the earlier use carried is paid once, at the takeover (the store counted it as the player's
// already); nothing else of it goes on.
TEST_F(PlantDrops, ADropTakenOverInFlightPaysWhatItCarriedOnceAndKeepsNothingElseOfItsEarlierUse) {
    struct Case {
        Mode first;
        float takenAt;
        Mode second;
        std::vector<int> gold, wheat;
    };
    const Case cases[] = {
        {Mode::Collectable, 0.9f, Mode::Sellable, {7}, {9}},     // homing on the player, then sold
        {Mode::Sellable, 0.9f, Mode::Collectable, {42}, {5}},    // flying to the sell point, then collected
        {Mode::Unlock, 0.3f, Mode::Collectable, {}, {5}},        // the old burst would end the new use early
        {Mode::Collectable, 0.3f, Mode::Unlock, {}, {9}},        // the old burst would start a homing flight
        {Mode::Sellable, 0.3f, Mode::Sellable, {42, 7}, {}},     // each sale paid once
        {Mode::Collectable, 0.9f, Mode::Collectable, {}, {9, 5}} // each harvest collected once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << Name(c.first) << " taken over as " << Name(c.second));
        events = {};
        PlantDrop& drop = TakeWheatDrop({40, 3, 40});
        drop.tuning.sellPrice = 7;
        Initialize(drop, c.first, 9);
        if (c.first == Mode::Sellable) drop.SellMultiplier = 6;
        StepSeconds(c.takenAt);
        ASSERT_TRUE(drop.InFlight());
        const float speed = drop.CurrentSpeed();

        // The ring comes round to the drop again while it is still out.
        for (int i = 1; i < PoolSize; ++i)
            pools->GetObject<WheatDropPoolObject>()->OnDeactivate();
        PlantDrop& again = TakeWheatDrop({40, 3, 40});
        ASSERT_EQ(&again, &drop);
        EXPECT_EQ(again.CurrentSpeed(), speed); // still active: not made active anew
        Initialize(again, c.second, 5);

        StepSeconds(5);
        EXPECT_EQ(events.gold, c.gold);
        EXPECT_EQ(events.wheat, c.wheat);
        EXPECT_FALSE(drop.gameObject().ActiveSelf());
        EXPECT_FALSE(drop.InFlight());
    }
}
