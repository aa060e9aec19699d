/*
 * Runs the farmer through the scene and checks his two action rings, his health and level record,
 * his movement and what pushes him about. The fixture builds the managers, a tomato pool and a
 * tagged trigger area for each ring, then starts the game. Tests place him by setting his
 * position, let frames pass so that the fixed step reads the contacts, and look at the stay time,
 * the open panel or the number of sales. Sales are counted through the static OnTomatoLost event,
 * so the fixture must unsubscribe before it is gone.
 */
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "PlayerFixture.h"
#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Game/Plants/DropTemplates.h"
#include "Scripts/Game/Plants/Tomato/TomatoDropPoolObject.h"
#include "Scripts/Game/Player/Handlers/PlayerMovementHandler.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Helpers/Pooling/PoolManager.h"

using namespace Harvest;
using namespace Platform;

namespace {

class Player : public PlayerFixture {
protected:
    Player() {
        GameObject& managers = *engine->Find("Managers");
        managers.AddComponent<ResourceHandler>();
        // A tomato pool, so that a stay on the sell ring can sell the tomato each test hands over.
        managers.AddComponent<PoolManager>().pools.push_back(
            Pool::Of<TomatoDropPoolObject>(MakeDropTemplate(Item::Tomato, tuning.Of(Item::Tomato).drop), 8));
        GameEvents::OnTomatoLost.Subscribe(this, &Player::CountSale);
        sellArea = &Area("Sell Point", "SellPoint", {20, 0, 0});
        upgradeArea = &Area("Upgrade Point", "UpgradePoint", {-20, 0, 0});
        StartGame();
    }
    // Builds a ring as a trigger box of 4 x 2 x 4 raised by 1, so it reaches 2 units to each side
    // of `at` and from the ground to a height of 2. The tag is what sets a sell ring apart from an
    // upgrade ring.
    GameObject& Area(const char* name, const char* tag, Vector3 at) {
        GameObject& area = engine->CreateObject(name);
        area.SetTag(tag);
        area.transform().SetPosition(at);
        auto& box = area.AddComponent<BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({4, 2, 4});
        box.SetCenter({0, 1, 0});
        return area;
    }
    void StandAt(Vector3 at) { playerObject->transform().SetPosition(at); }
    // Contacts are read in the fixed step, so leaving takes effect within a frame or two.
    void Leave() {
        // This spot is clear of both rings, which lie at x = 20 and x = -20 and reach only 2 units
        // along z.
        StandAt({0, 0, 30});
        Step(3);
    }
    ~Player() override { GameEvents::OnTomatoLost.Unsubscribe(this, &Player::CountSale); }
    /// Hands the farmer one tomato, so the next completed stay sells it.
    void CarryTomato() { GameEvents::OnTomatoGained.Raise(1); }
    // Counts the events and not the tomatoes, so one sale of several would still add one.
    void CountSale(int) { ++_sales; }
    int Sales() const { return _sales; }
    int _sales = 0;

    GameObject* sellArea;
    GameObject* upgradeArea;
};

} // namespace

TEST_F(Player, SellingNeedsAFullStayAndHappensOncePerVisit) {
    CarryTomato();
    StandAt({20, 0, 0});
    StepSeconds(0.9f); // with the frames it takes to leave, well under the 1 s stay
    Leave();
    EXPECT_EQ(Sales(), 0);
    EXPECT_FLOAT_EQ(player->TimeInSellArea(), 0.f);
    StandAt({20, 0, 0});
    // 61 frames of 1/60 s are just over the 1 s stay.
    Step(61);
    EXPECT_EQ(Sales(), 1);
    // He gets a new tomato while still standing on the ring, so the unchanged count shows that the
    // visit is used up and not that his hands are empty.
    CarryTomato();
    Step(120);
    EXPECT_EQ(Sales(), 1);
    Leave();
    StandAt({20, 0, 0});
    Step(61);
    EXPECT_EQ(Sales(), 2);
}

TEST_F(Player, TheSellIndicatorFillsDuringAStayAndEmptiesAfterLeaving) {
    GameObject& indicator = engine->CreateObject("Indicator");
    auto& border = engine->CreateObject("Border", &indicator.transform()).AddComponent<Image>();
    auto& background = engine->CreateObject("Background", &indicator.transform()).AddComponent<Image>();
    // Both images start out empty, so whatever fill and opacity they show later comes from the
    // stay.
    background.SetColor({1, 1, 1, 0});
    border.SetFillAmount(0);
    player->goldIndicatorBorder = &border;
    player->goldIndicatorBackground = &background;
    StandAt({20, 0, 0});
    StepSeconds(0.5f);
    EXPECT_GT(border.FillAmount(), 0.3f);
    EXPECT_LT(border.FillAmount(), 1.f);
    // Together with the 0.5 s before, this makes 1.1 s, past the full stay.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(border.FillAmount(), 1.f);
    EXPECT_NEAR(background.GetColor().a, player->tuning.indicateTransparency, 1e-4);
    Leave();
    // The indicator empties over time as well, so it is read only after another 1.1 s.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(border.FillAmount(), 0.f);
    EXPECT_NEAR(background.GetColor().a, 0.f, 1e-4);
}

TEST_F(Player, TheUpgradeAreaOpensTheGoldPanelOncePerVisitAndNotWhileItIsOpen) {
    // Set by hand to stand for a panel that is already open: the stay must not count at all, and
    // leaving the ring clears the flag.
    ui->isGoldUpgradeMenuOpen = true;
    StandAt({-20, 0, 0});
    Step(120);
    EXPECT_FLOAT_EQ(player->TimeInUpgradeArea(), 0.f);
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
    Leave();
    EXPECT_FALSE(ui->isGoldUpgradeMenuOpen);

    StandAt({-20, 0, 0});
    Step(61);
    EXPECT_EQ(ui->ActivePanelName(), "GoldUpgrade");
    EXPECT_TRUE(ui->isGoldUpgradeMenuOpen);
    EXPECT_TRUE(PauseTracker::IsPaused());
    EXPECT_FALSE(input->IsInputOn());
    EXPECT_TRUE(camera->ShouldApplyPausedFollow);
    EXPECT_EQ(player->CurrentAnimationState(), AnimationStates::Twist);

    // Closing has to undo everything that opening did: the pause, the blocked input and the
    // camera's paused follow.
    ui->CloseGoldUpgradeCanvas();
    EXPECT_FALSE(PauseTracker::IsPaused());
    EXPECT_TRUE(input->IsInputOn());
    EXPECT_FALSE(camera->ShouldApplyPausedFollow);
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
    Step(120); // staying on does not reopen it
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
    Leave();
    StandAt({-20, 0, 0});
    Step(61);
    EXPECT_EQ(ui->ActivePanelName(), "GoldUpgrade");
}

TEST_F(Player, TheUpgradeAreaWaitsWhileAnotherScreenHoldsThePause) {
    // A level-up's offer is up when the farmer steps on the ring: the gold panel must not cover it.
    GameEvents::OnGamePaused.Raise();
    StandAt({-20, 0, 0});
    Step(120);
    EXPECT_EQ(ui->ActivePanelName(), "InGame");
    EXPECT_FALSE(ui->isGoldUpgradeMenuOpen);
    // Answered: the stay counts from there and the ring opens its panel.
    GameEvents::OnGameResume.Raise();
    // The 120 paused frames counted for nothing, so a whole stay is needed from here, and he need
    // not step off the ring first.
    Step(61);
    EXPECT_EQ(ui->ActivePanelName(), "GoldUpgrade");
}

TEST_F(Player, MovingTwiceSetsTheRunTriggerOnce) {
    Animator& animator = *player->playerAnimator;
    player->Move();
    EXPECT_TRUE(animator.IsTriggerSet("Run"));
    // The trigger is cleared by hand, so if the second Move set it again it would show.
    animator.ResetTrigger("Run");
    player->Move();
    EXPECT_FALSE(animator.IsTriggerSet("Run"));
    EXPECT_TRUE(animator.GetBool(PlayerController::IsRunning));
    EXPECT_FALSE(animator.GetBool(PlayerController::IsIdle));
}

TEST_F(Player, ALevelUpRaisesAndFillsTheHealth) {
    stats->currentHealth = 40;
    // The first level costs 100 and the second 200, so these two kills reach level 3 exactly. The
    // health goes to 120 and then 130, and the 40 he had left is filled up to the new maximum.
    GameEvents::OnEntityKilled.Raise(100.f);
    EXPECT_FLOAT_EQ(stats->maxHealth, 120.f);
    GameEvents::OnEntityKilled.Raise(200.f);
    EXPECT_EQ(player->GetCurrentLevel(), 3);
    EXPECT_FLOAT_EQ(stats->maxHealth, 130.f);
    EXPECT_FLOAT_EQ(stats->currentHealth, 130.f);
}

TEST_F(Player, AStartAtALevelReachedBeforeHasThatLevelsHealth) {
    struct Case {
        int storedLevel;
        float health;
    };
    // Level 1 keeps the tuned health, level 2 has 120 and each level after it adds 10, so level 7
    // has 120 + 5 x 10 = 170.
    const Case cases[] = {{1, tuning.player.maxHealth}, {2, 120.f}, {7, 170.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedLevel);
        Store().SetInt("PlayerLevel", c.storedLevel);
        // The old farmer gets a frame to go before a new one is made from the template. `player`
        // and `stats` still point at the old one's components, so the health is read from the new
        // object.
        playerObject->Destroy();
        Step();
        playerObject = &engine->Instantiate(MakePlayerTemplate(tuning));
        Step();
        const PlayerStats* restarted = playerObject->GetComponent<PlayerStats>();
        EXPECT_FLOAT_EQ(restarted->maxHealth, c.health);
        EXPECT_FLOAT_EQ(restarted->currentHealth, c.health);
    }
}

TEST_F(Player, TheLevelRecordIsStoredOnPauseAndQuit) {
    // 130 is enough for the first level, but until the pick the record stays at level 1 with all
    // 130. The pick takes off the 100 that the level cost, which leaves level 2 with 30 towards
    // the next 200.
    GameEvents::OnEntityKilled.Raise(130.f);
    // Stored from the pick on: a level-up still waiting for it is not stored.
    engine->ApplicationPause(true);
    EXPECT_EQ(Store().GetInt("PlayerLevel", 0), 1);
    EXPECT_FLOAT_EQ(Store().GetFloat("PlayerExp", 0), 130.f);
    ASSERT_TRUE(ToolLevelHandler::I.Get());
    ToolLevelHandler::I->UpgradeSickle();
    // Storing happens on going into the pause, so the application is resumed and paused again to
    // write the new record.
    engine->ApplicationPause(false);
    engine->ApplicationPause(true);
    EXPECT_EQ(Store().GetInt("PlayerLevel", 0), 2);
    EXPECT_FLOAT_EQ(Store().GetFloat("PlayerExp", 0), 30.f);
    EXPECT_FLOAT_EQ(Store().GetFloat("ExpToNextLevel", 0), 200.f);
    // These 10 make 40 in memory while the store still holds 30; only quitting writes them.
    GameEvents::OnEntityKilled.Raise(10.f);
    engine->ApplicationPause(false);
    EXPECT_FLOAT_EQ(Store().GetFloat("PlayerExp", 0), 30.f); // resuming writes nothing
    engine->Quit();
    EXPECT_FLOAT_EQ(Store().GetFloat("PlayerExp", 0), 40.f);
}

TEST_F(Player, NearbyQueriesPickFromTheirLayerOnly) {
    EXPECT_FALSE(player->ReturnCloseEnemyPosition(10.f).has_value());
    GameObject& plant = engine->CreateObject("Plant");
    plant.SetLayer(GameLayers::Of("Plant"));
    // The plant stands 2 units away, well inside the radius of 5, so the enemy query with the same
    // radius can miss it only because of its layer.
    plant.transform().SetPosition(playerObject->transform().Position() + Vector3{2, 0, 0});
    plant.AddComponent<BoxCollider>().SetIsTrigger(true);
    Step();
    auto found = player->ReturnClosePlantPosition(5.f);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(glm::distance(*found, plant.transform().Position()), 0, 1e-4);
    EXPECT_FALSE(player->ReturnCloseEnemyPosition(5.f).has_value());
}

TEST(PlayerMovement, TheFacingFollowsTheDragDirection) {
    struct Case {
        Vector3 drag;
        float yaw;
    };
    // A drag up the screen faces +z and counts as yaw 0; right is 90, left -90 and down 180.
    for (Case c :
         {Case{{0, 50, 0}, 0}, Case{{50, 0, 0}, 90}, Case{{-30, 0, 0}, -90}, Case{{0, -50, 0}, 180}}) {
        Quaternion facing = PlayerMovementHandler::FacingFor(c.drag);
        Vector3 expected = Math::Euler(0, c.yaw, 0) * Math::Forward;
        // Directions are compared instead of quaternions, because q and -q describe the same
        // rotation yet differ in every component.
        EXPECT_NEAR(glm::distance(facing * Math::Forward, expected), 0, 1e-5) << c.drag.x << "," << c.drag.y;
    }
}

TEST_F(Player, TheTurnIsALerpByFrameTimeTimesRotationSpeedAndRunsAlongTheFacing) {
    player->movementHandler->rotationSpeed = 10.f;
    stats->movementSpeed = 6.f;
    Quaternion start = playerObject->transform().Rotation();
    Pointer().Press({300, 300});
    Step(1, 0.02f);
    Pointer().MoveTo({300, 350}); // straight up the screen: face +z... from facing +z already
    // Both moves fall before the same Step, so only this last position counts: a drag of (50, 0)
    // from the press at (300, 300).
    Pointer().MoveTo({350, 300}); // right: face +x
    Step(1, 0.02f);
    // One frame of 0.02 s at a speed of 10 goes 0.2 of the way from the start to yaw 90. The check
    // takes the absolute dot product, since the sign of a quaternion does not matter.
    Quaternion expected = Math::Lerp(start, Math::Euler(0, 90, 0), 0.2f);
    EXPECT_NEAR(std::abs(Math::Dot(playerObject->transform().Rotation(), expected)), 1.f, 1e-4);
    player->movementHandler->rotationSpeed = 1000.f; // frame time x speed >= 1: faces the target at once
    Pointer().MoveTo({351, 300});
    Step(1, 0.02f);
    EXPECT_NEAR(glm::distance(playerObject->transform().Forward(), Vector3(1, 0, 0)), 0, 1e-4);
    Vector3 velocity = player->playerRigidbody->Velocity();
    EXPECT_NEAR(glm::distance(velocity, Vector3(6, 0, 0)), 0, 1e-3);
    // Stopping takes away the velocity but must leave the facing as it was.
    player->movementHandler->StopMoving();
    EXPECT_EQ(player->playerRigidbody->Velocity(), Vector3(0));
    EXPECT_NEAR(glm::distance(playerObject->transform().Forward(), Vector3(1, 0, 0)), 0, 1e-4);
}

TEST_F(Player, TheRingsAnswerTheFarmersBodyAndNeverTheSickleHitVolume) {
    // He stands just off each ring facing it: only the hit volume, switched on for a swing and off again
    // (which sends no exit), reaches in. Neither ring may start its stay.
    struct Case {
        Vector3 ringAt;
        float (PlayerController::*stayTime)() const;
    };
    for (const Case& c : {Case{{20, 0, 0}, &PlayerController::TimeInSellArea},
                          Case{{-20, 0, 0}, &PlayerController::TimeInUpgradeArea}}) {
        // With a tomato in hand, a stay that started by mistake on the sell ring would show as a
        // sale too.
        CarryTomato();
        // The ring's box ends 2 units from its centre, so at 3.4 he is 1.4 short of its edge, and
        // yaw 0 turns him towards it.
        StandAt(c.ringAt - Vector3{0, 0, 3.4f});
        playerObject->transform().SetRotation(Math::Euler(0, 0, 0));
        Step(3);
        player->EnableSickleParticle();
        Step(10);
        player->DisableSickleParticle();
        // Half a second more than a full stay, so a stay begun by the swing would have had time to
        // finish.
        StepSeconds(player->tuning.needTimeForMakeAction + 0.5f);
        EXPECT_FLOAT_EQ((player->*c.stayTime)(), 0.f);
        EXPECT_EQ(Sales(), 0);
        EXPECT_EQ(ui->ActivePanelName(), "InGame");
        Leave();
    }
}

TEST_F(Player, NothingThatPushesTheFarmerLiftsHisFeet) {
    // Pinned against a wall, a small body presses into him from below his middle, as a slime does; then
    // a knock-back with an upward push.
    GameObject& wall = engine->CreateObject("Fence");
    // The box is 1 deep around z = 1.3, so its near face is at z = 0.8, just in front of the
    // farmer at the origin.
    wall.transform().SetPosition({0, 2, 1.3f});
    wall.AddComponent<BoxCollider>().SetSize({6, 4, 1});
    GameObject& slime = engine->CreateObject("Slime");
    // At a height equal to its radius the ball just touches the ground, and it comes at him from
    // behind along +z.
    slime.transform().SetPosition({0, 0.4f, -1.2f});
    auto& slimeBody = slime.AddComponent<Rigidbody>();
    slimeBody.SetUseGravity(false);
    slime.AddComponent<SphereCollider>().SetRadius(0.4f);
    StandAt({0, 0, 0});
    for (int frame = 0; frame < 5 * 60; ++frame) {
        // The velocity is set anew each frame because the contact takes it away; this keeps up the
        // pressure for all 300 frames.
        slimeBody.SetVelocity({0, 0, 4});
        Step();
        // Checked in every frame, since he might be lifted and settle again before the end.
        ASSERT_NEAR(playerObject->transform().Position().y, 0.f, 1e-4f) << "frame " << frame;
    }
    // With the small body gone, the knock-back alone acts on him. Its direction points as much
    // upward as away from the wall.
    slime.SetActive(false);
    player->TakeDamage(1, Math::Normalize(Vector3{0, 1, -1}), 400);
    StepSeconds(1.f);
    EXPECT_NEAR(playerObject->transform().Position().y, 0.f, 1e-4f);
}
