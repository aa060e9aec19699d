/*
 * Follows sales from the stock in the ledger, through drops flying to the stall, to the gold they
 * pay and the counts in the store. The fixture records each lost event with the number of drops of
 * that kind already in flight, which makes the order inside StartSelling visible. Stock leaves the
 * ledger at once while gold comes only as drops land, so the tests read the ledger straight after
 * the call and again after waiting. The later tests interrupt that flight with missing pools,
 * saves, a quit and reused drops, and check that nothing carried is lost or paid twice.
 */
#include "EconomyFixture.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Game/Plants/PlantDropPoolObject.h"

#include <climits>

using namespace Harvest;
using namespace Platform;

namespace {

// The constructor subscribes before Begin() starts the world, and needs `current` set first
// because the handlers are static functions that reach the fixture through it. The destructor goes
// the other way: it unsubscribes, then clears the pointer, so no event can arrive at a null one.
class Selling : public EconomyFixture {
protected:
    Selling() {
        current = this;
        Subscribe();
        Begin();
    }
    ~Selling() override {
        Unsubscribe();
        current = nullptr;
    }

    /// Long enough for every sell drop to burst out and reach the stall.
    void WaitForTheDrops() { StepSeconds(5.f); }
    // Adds up the four produce kinds; gold has no drops of its own.
    int DropsInFlight() const {
        int count = 0;
        for (Item kind : ProduceItems)
            count += InFlight(kind);
        return count;
    }

    /// Each lost event as "kind count", with the drops of that kind in flight when it arrived.
    struct Lost {
        Item kind;
        int amount;
        int dropsAlreadyThrown;
        // The defaulted comparison covers all three fields, so comparing two lists checks kind,
        // amount, timing and order together.
        bool operator==(const Lost&) const = default;
    };
    std::vector<Lost> lost;

private:
    // The event passes only an amount, so the kind is built into the function. Each kind gets a
    // function of its own, which is also what lets Unsubscribe name the right one.
    template <Item K> static void Record(int amount) {
        current->lost.push_back({K, amount, current->InFlight(K)});
    }
    static void Subscribe() {
        GameEvents::OnEggplantLost.Subscribe(&Record<Item::Eggplant>);
        GameEvents::OnTomatoLost.Subscribe(&Record<Item::Tomato>);
        GameEvents::OnWheatLost.Subscribe(&Record<Item::Wheat>);
        GameEvents::OnCornLost.Subscribe(&Record<Item::Corn>);
    }
    static void Unsubscribe() {
        GameEvents::OnEggplantLost.Unsubscribe(&Record<Item::Eggplant>);
        GameEvents::OnTomatoLost.Unsubscribe(&Record<Item::Tomato>);
        GameEvents::OnWheatLost.Unsubscribe(&Record<Item::Wheat>);
        GameEvents::OnCornLost.Unsubscribe(&Record<Item::Corn>);
    }
    // Holds a single fixture, which is enough because the tests of one process run one after
    // another.
    static inline Selling* current = nullptr;
};

} // namespace

TEST_F(Selling, NothingToSellIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        std::array<int, 4> produce;
    };
    const Case cases[] = {
        {"no produce at all", {0, 0, 0, 0}},
        {"only debts", {-5, 0, -1, -30}},
    };
    for (const Case& c : cases) {
        for (Item kind : ProduceItems) {
            Resource resource = kind;
            // Gives the difference to the wanted amount, since the ledger keeps its counts from
            // one case to the next. A target of -5 from 0 raises the gained event with -5.
            Give(resource, c.produce[Index(kind)] - ledger->Amount(resource));
        }
        Give(Resource::Gold, 12 - ledger->Gold());
        lost.clear();
        EXPECT_FALSE(ledger->StartSelling()) << c.what;
        Step();
        EXPECT_TRUE(lost.empty()) << c.what;
        EXPECT_EQ(DropsInFlight(), 0) << c.what;
        EXPECT_EQ(Plays("drop"), 0) << c.what;
        EXPECT_EQ(shop->AnimationState(), ShopperAnimationController::AnimationStates::Idle) << c.what;
        // Waits as long as a real sale would need, so gold arriving late would show up in the next
        // check.
        WaitForTheDrops();
        EXPECT_EQ(ledger->Gold(), 12) << c.what;
        // The debt of 30 corn must still stand: a refused sale neither pays it nor clears it.
        EXPECT_EQ(ledger->Corn(), c.produce[3]) << c.what;
    }
}

TEST_F(Selling, RaisesEachKindsLostEventInKindOrderBeforeThrowingItsDrops) {
    // With 10 pieces to a drop, 12 eggplants make one drop, 25 wheat make two, and a single tomato
    // is raised from none to one.
    ledger->tuning.sellDivider = 10;
    Give(Resource::Eggplant, 12);
    Give(Resource::Tomato, 1);
    Give(Resource::Wheat, 25);
    Give(Resource::Gold, 4);
    ASSERT_TRUE(ledger->StartSelling());

    // The zero in each entry says that no drop of that kind was flying yet when its event arrived.
    // Corn has no stock and so raises no event.
    const std::vector<Lost> expected{{Item::Eggplant, 12, 0}, {Item::Tomato, 1, 0}, {Item::Wheat, 25, 0}};
    EXPECT_EQ(lost, expected);
    // The whole stock is gone at once; the drops carry it away.
    for (Item kind : ProduceItems)
        EXPECT_EQ(ledger->Amount(kind), 0);
    EXPECT_EQ(InFlight(Item::Eggplant), 1);
    EXPECT_EQ(InFlight(Item::Tomato), 1);
    EXPECT_EQ(InFlight(Item::Wheat), 2);
    EXPECT_EQ(InFlight(Item::Corn), 0);
    EXPECT_EQ(ledger->Gold(), 4) << "gold comes only with the drops";
    Step();
    // Four drops were thrown but the sound plays once for the whole sale.
    EXPECT_EQ(Plays("drop"), 1);
}

TEST_F(Selling, GoldArrivesAsTheDropsReachTheStall) {
    // One sell drop per `sellDivider` pieces, at least one for any stock, each paying its kind's price.
    struct Case {
        Item kind;
        int stock;
        int divider;
        int drops;
    };
    // The division rounds down: 25 wheat at 10 a drop throw two drops and pay 2 * 2 = 4 gold, and
    // the 5 left over are sold without adding any. 19 eggplants make one drop and pay 7.
    const Case cases[] = {
        {Item::Tomato, 1, 5, 1},     {Item::Wheat, 25, 10, 2}, {Item::Wheat, 9, 10, 1},
        {Item::Eggplant, 19, 10, 1}, {Item::Corn, 30, 10, 3},  {Item::Corn, 4, 1, 4},
    };
    for (const Case& c : cases) {
        std::string what = std::string(ContentName(c.kind)) + " " + std::to_string(c.stock) + " / " +
                           std::to_string(c.divider);
        ledger->tuning.sellDivider = c.divider;
        Give(c.kind, c.stock);
        // Gold adds up over the cases, so each one is measured from its own start.
        int goldBefore = ledger->Gold();
        ASSERT_TRUE(ledger->StartSelling()) << what;
        EXPECT_EQ(InFlight(c.kind), c.drops) << what;

        StepSeconds(0.6f);
        EXPECT_EQ(ledger->Gold(), goldBefore) << what << ": still bursting out of the player";
        // Also empties the air before the next case, which counts its drops from zero.
        WaitForTheDrops();
        EXPECT_EQ(DropsInFlight(), 0) << what;
        EXPECT_EQ(ledger->Gold(), goldBefore + c.drops * SellPrice(c.kind)) << what;
        EXPECT_EQ(Shown(Resource::Gold), std::to_string(ledger->Gold())) << what;
    }
}

TEST_F(Selling, ASaleBiggerThanTheDropLimitStillPaysEveryPrice) {
    // The pools hold `sellDropLimit` drops for a sale; more would take over drops still flying and lose
    // their gold. So the sale throws at most that many and each carries several prices.
    struct Case {
        int stock;
        int limit;
        int drops;
    };
    // 10 corn under a limit of 4 do not divide evenly, so some drops must carry more prices than
    // others for the full 10 * 5 = 50 gold to arrive. 12 share out evenly at three each, 3 stay
    // under the limit, and 1000 over 40 drops make 25 prices each.
    const Case cases[] = {{10, 4, 4}, {12, 4, 4}, {3, 4, 3}, {1000, 40, 40}};
    ledger->tuning.sellDivider = 1;
    for (const Case& c : cases) {
        ledger->tuning.sellDropLimit = c.limit;
        Give(Resource::Corn, c.stock);
        int goldBefore = ledger->Gold();
        ASSERT_TRUE(ledger->StartSelling());
        EXPECT_EQ(InFlight(Item::Corn), c.drops) << c.stock;
        WaitForTheDrops();
        EXPECT_EQ(ledger->Gold(), goldBefore + c.stock * SellPrice(Item::Corn)) << c.stock;
    }
}

TEST_F(Selling, ADividerBelowOneSellsOneDropPerPiece) {
    // Dividing by this value as it stands would be a division by zero; it has to act like 1,
    // giving three drops and 3 * 3 = 9 gold.
    ledger->tuning.sellDivider = 0;
    Give(Resource::Tomato, 3);
    ASSERT_TRUE(ledger->StartSelling());
    EXPECT_EQ(InFlight(Item::Tomato), 3);
    WaitForTheDrops();
    EXPECT_EQ(ledger->Gold(), 3 * SellPrice(Item::Tomato));
}

TEST_F(Selling, UnlockDropsBurstAndVanishWithoutPaying) {
    Give(Resource::Wheat, 5);
    ledger->SpawnWheatUnlockDrop(3);
    // A count of zero or below throws nothing.
    ledger->SpawnCornUnlockDrop(0);
    ledger->SpawnEggplantUnlockDrop(-2);
    EXPECT_EQ(InFlight(Item::Wheat), 3);
    EXPECT_EQ(InFlight(Item::Corn) + InFlight(Item::Eggplant), 0);
    EXPECT_EQ(ledger->Wheat(), 5) << "the land raises its own lost event";
    WaitForTheDrops();
    EXPECT_EQ(DropsInFlight(), 0);
    EXPECT_EQ(ledger->Gold(), 0);
}

TEST_F(Selling, WithoutDropsToCarryItTheStockIsKept) {
    Give(Resource::Wheat, 20);
    Give(Resource::Corn, 4);
    // Only the corn has a pool: the wheat cannot leave the player, so it is not sold.
    std::erase_if(pools->pools,
                  [](const Pool& pool) { return pool.objectType != typeid(CornDropPoolObject); });
    // Still true, because one kind could be sold; it turns false only when no kind can leave, as
    // with the empty pool list further down.
    ASSERT_TRUE(ledger->StartSelling());
    EXPECT_EQ(ledger->Wheat(), 20);
    EXPECT_EQ(ledger->Corn(), 0);
    pools->pools.clear();
    Give(Resource::Corn, 4);
    EXPECT_FALSE(ledger->StartSelling());
    EXPECT_EQ(ledger->Corn(), 4);
    EXPECT_EQ(ledger->Wheat(), 20);
}

// The shipped economy, in numbers a player would check: 1,000 corn at 5 a drop and 6 gold a drop.
TEST_F(Selling, AQuitWhileASalesDropsFlyStoresAllOfItsGoldAndNoStock) {
    // Only the divider, the drop limit and the corn price are taken from the shipped file;
    // everything else stays as the fixture set it up.
    const Tuning shipped = LoadTuningFile(HARVEST_TEST_CONTENT_DIR "/tuning.json");
    ledger->tuning.sellDivider = shipped.economy.sellDivider;
    ledger->tuning.sellDropLimit = shipped.economy.sellDropLimit;
    // The pooled drops exist already and each holds a price of its own, so the shipped price has
    // to be set on every corn drop.
    for (const Pool& pool : pools->pools)
        for (const auto& object : pool.pooledObjects)
            if (auto* pooled = dynamic_cast<PlantDropPoolObject*>(object.Get()))
                if (PlantDrop* drop = pooled->GetDropController(); drop && drop->Kind() == Item::Corn)
                    drop->tuning.sellPrice = shipped.produce[Index(Item::Corn)].drop.sellPrice;
    Give(Resource::Gold, 75);
    Give(Resource::Corn, 1000);
    ASSERT_TRUE(ledger->StartSelling());
    // 1000 / 5 = 200 prices at 6 gold make 1200. The store gets the full sum while the ledger
    // still waits for the drops.
    EXPECT_EQ(Store().GetInt("GoldAmount", 0), 75 + 1200) << "the sale is saved at once, its gold as arrived";
    EXPECT_EQ(Store().GetInt("CornAmount", -1), 0);

    Step(70);
    // These two guards make sure that the quit falls in the middle of the flight; with every drop
    // landed, the checks after it would prove nothing.
    ASSERT_GT(DropsInFlight(), 0);
    ASSERT_LT(ledger->Gold(), 75 + 1200) << "some gold is still on its way";
    engine->Quit();
    // Gold already landed and gold still flying must add up to the same 1275: a drop left out
    // gives less, one counted twice gives more.
    EXPECT_EQ(Store().GetInt("GoldAmount", 0), 75 + 1200);
    EXPECT_EQ(Store().GetInt("CornAmount", -1), 0);
}

TEST_F(Selling, DropsOnTheirWayCountAsArrivedAtEverySaveAndLandOnlyOnce) {
    // Harvest drops on their way to the player and sell drops on their way to the stall.
    Give(Resource::Wheat, 9);
    ASSERT_TRUE(ledger->StartSelling());
    // The nine wheat travel as one drop, so the sale is worth a single price of 2 gold.
    const int saleGold = SellPrice(Item::Wheat);
    for (int i = 0; i < 3; ++i) {
        PoolObject* pooled = pools->GetObject<TomatoDropPoolObject>();
        auto* drop = static_cast<PlantDropPoolObject*>(pooled)->GetDropController();
        // Starts the drops well away from the player, who stands at the origin, so they stay in
        // flight over several saves. Three drops carrying 4 each make the 12 tomatoes expected at
        // every save.
        drop->transform().SetPosition({10, 1, -10});
        drop->InitializePlantDropAsCollectable(drop->transform(), 4);
    }
    ASSERT_EQ(InFlight(Item::Tomato), 3);
    // Saves before each step, so the frames on which a drop lands are covered from both sides. The
    // limit of 600 frames ends the loop if a drop never arrives, and the check after it then
    // fails.
    for (int frame = 0; DropsInFlight() > 0 && frame < 600; ++frame) {
        engine->Save();
        EXPECT_EQ(Store().GetInt("GoldAmount", 0), saleGold) << "frame " << frame;
        EXPECT_EQ(Store().GetInt("TomatoAmount", 0), 12) << "frame " << frame;
        EXPECT_EQ(Store().GetInt("WheatAmount", -1), 0) << "frame " << frame;
        Step();
    }
    EXPECT_EQ(DropsInFlight(), 0);
    EXPECT_EQ(ledger->Gold(), saleGold);
    EXPECT_EQ(ledger->Tomato(), 12);
    // With nothing left in flight the stored counts must stay the same: the share that was added
    // for flying drops has moved into the ledger.
    engine->Save();
    EXPECT_EQ(Store().GetInt("GoldAmount", 0), saleGold);
    EXPECT_EQ(Store().GetInt("TomatoAmount", 0), 12);
}

TEST_F(Selling, ADropTakenOverOnItsWayPaysWhatItCarriedAtOnce) {
    // Hands out a tomato drop placed away from the player, so that it is still on its way when the
    // test uses it again.
    auto takeTomato = [this] {
        PoolObject* pooled = pools->GetObject<TomatoDropPoolObject>();
        PlantDrop* drop = static_cast<PlantDropPoolObject*>(pooled)->GetDropController();
        drop->transform().SetPosition({10, 1, -10});
        return drop;
    };
    PlantDrop* drop = takeTomato();
    drop->InitializePlantDropAsCollectable(drop->transform(), 4);
    Step(10);
    // Starting the same drop on a new errand settles the old one first: its 4 tomatoes reach the
    // ledger within this call, without waiting for a frame.
    drop->InitializePlantDropAsSellable(drop->transform());
    EXPECT_EQ(ledger->Tomato(), 4) << "the harvest it carried";
    Step(10);
    // Now the drop carries one tomato price, so the ledger gets 3 gold before the unlock flight
    // starts.
    drop->InitializePlantDropAsUnlock(drop->transform());
    EXPECT_EQ(ledger->Gold(), SellPrice(Item::Tomato)) << "the gold it carried";
    Step(10);
    drop->InitializePlantDropAsCollectable(drop->transform(), 2);
    // The count stays at 4 because the 2 tomatoes just loaded are still on their way.
    EXPECT_EQ(ledger->Tomato(), 4) << "an unlock drop carries nothing";
    EXPECT_EQ(ledger->Gold(), SellPrice(Item::Tomato));
}
