/*
 * Sells wheat at the shop, advances simulated time and checks how the shopkeeper, the chest and
 * its cover respond. The cheering test goes through the ledger with Sell(), the two chest tests
 * call PlaySellAnim() directly, and the last test sends a drop into the counter and reads the
 * ledger. The times in the checks add up from the sale, so adding or moving a step shifts every
 * later check in that test.
 */
#include "EconomyFixture.h"

#include <cmath>

using namespace Harvest;
using namespace Platform;

namespace {

using States = ShopperAnimationController::AnimationStates;

class ShopKeeper : public EconomyFixture {
protected:
    ShopKeeper() {
        Begin();
        // These are borrowed pointers, read after Begin() and usable only while the shop's objects
        // live.
        animator = shop->shopperAnimator.Get();
        chest = shop->chest.Get();
        cover = shop->chestCover.Get();
    }
    void Sell() {
        Give(Resource::Wheat, 3);
        // A failed ASSERT leaves only Sell(), not the test that called it, so the test goes on
        // with a recorded failure.
        ASSERT_TRUE(ledger->StartSelling());
    }
    /// The cover's opening angle about its hinge, in -180..180 degrees.
    float CoverAngle() const {
        // Brings angles above 180 down by a full turn, so a cover opened to 315 reads as -45 and
        // one almost shut at 359.9 reads as -0.1.
        float x = cover->LocalEulerAngles().x;
        return x > 180.f ? x - 360.f : x;
    }

    Animator* animator = nullptr;
    Transform* chest = nullptr;
    Transform* cover = nullptr;
};

} // namespace

TEST_F(ShopKeeper, CheersForOneSecondAfterTheFirstOfTwoQuickSales) {
    ASSERT_TRUE(animator && animator->IsInState("Idle"));
    Sell();
    EXPECT_EQ(shop->AnimationState(), States::Happy);
    Step();
    EXPECT_TRUE(animator->IsInState("Happy"));

    StepSeconds(0.5f);
    Sell();
    // Already happy: the second sale sets no trigger that could bring the cheer back later.
    EXPECT_FALSE(animator->IsTriggerSet(ShopperAnimationController::HappyTrigger));

    StepSeconds(0.4f); // 0.93 s after the first sale
    EXPECT_TRUE(animator->IsInState("Happy"));
    // This passes the 1 s mark, at about 1.05 s after the first sale but only about half a second
    // after the second.
    StepSeconds(0.12f);
    EXPECT_EQ(shop->AnimationState(), States::Idle);
    EXPECT_TRUE(animator->IsInState("Idle")) << "idle comes 1 s after the first sale";
    StepSeconds(1.f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "the second sale's idle request changes nothing";
}

TEST_F(ShopKeeper, ChestJumpsSwellsAndComesToRestAtNineWithItsCoverShut) {
    struct Case {
        const char* what;
        float startScale;
    };
    const Case cases[] = {{"from its resting size", 9.f}, {"from any other size", 4.f}};
    for (const Case& c : cases) {
        chest->SetLocalScale(Vector3{c.startScale});
        // Read anew for each case, after the scale is set, so landing is judged against this
        // case's own start.
        float restHeight = chest->Position().y;
        shop->PlaySellAnim();

        StepSeconds(0.25f);
        EXPECT_GT(chest->Position().y, restHeight + 8.f) << c.what << ": up in the air";
        EXPECT_NEAR(chest->LocalScale().x, 11.f, 0.05f) << c.what << ": swollen";
        StepSeconds(0.5f);
        EXPECT_NEAR(chest->Position().y, restHeight, 1e-3f) << c.what << ": landed";
        EXPECT_NEAR(CoverAngle(), -45.f, 0.1f) << c.what << ": open";

        StepSeconds(1.3f); // 2.05 s after the sale
        EXPECT_LT(CoverAngle(), -40.f) << c.what << ": still open until 2 s";
        // 2.65 s after the sale, which leaves the cover and the scale time to settle.
        StepSeconds(0.6f);
        EXPECT_NEAR(CoverAngle(), 0.f, 0.1f) << c.what << ": closed";
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(chest->LocalScale()[axis], 9.f, 1e-3f) << c.what;
    }
}

TEST_F(ShopKeeper, TheCoverOpensUpwardsAtTheFront) {
    Transform* lock = cover->Find("Lock");
    ASSERT_NE(lock, nullptr);
    float closedHeight = lock->Position().y;
    shop->PlaySellAnim();
    StepSeconds(0.8f);
    // The chest's height is taken off both sides, so the check comes down to the lock rising more
    // than 0.3 above its closed height. At 0.8 s the chest has landed again, so the rise comes
    // from the cover.
    EXPECT_GT(lock->Position().y - chest->Position().y, closedHeight - chest->Position().y + 0.3f);
}

TEST_F(ShopKeeper, DropsTouchingTheSellShopAreSold) {
    // A collectable drop flying past the counter is sold on touch: its price in gold, no produce.
    Transform* sellShop = shopObject->transform().Find("Sell Shop");
    ASSERT_NE(sellShop, nullptr);
    EXPECT_TRUE(sellShop->gameObject().CompareTag("SellShop"));
    auto* pooled = pools->GetObject<TomatoDropPoolObject>();
    ASSERT_NE(pooled, nullptr);
    PlantDrop& drop = *pooled->GetDropController();
    drop.transform().SetPosition(StallPosition + Vector3{0, 1.5f, 0});
    drop.InitializePlantDropAsCollectable(shopObject->transform(), 4);
    Step(3);
    EXPECT_EQ(ledger->Gold(), SellPrice(Item::Tomato));
    EXPECT_EQ(ledger->Tomato(), 0);
}
