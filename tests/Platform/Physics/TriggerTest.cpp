/*
 * Checks which trigger events reach which objects, and in which step. Most scenes put a ContactLog
 * on each side, run a fixed number of steps and compare the counts, partner names and frames
 * recorded. Crossing supplies the common case of a ball flying through a zone, and some tests stop
 * it inside the zone to switch, remove or ignore things there. Others build their own scenes for
 * static pairs, child colliders, late listeners and crowds. Overlap queries are checked beside the
 * events where both must agree on what is present.
 */
#include "PhysicsScene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace PhysicsTest;

namespace {

// A ball of radius 0.5 at 5 units per second crosses a 2-wide trigger: it overlaps while its centre is
// within 1.5 of the trigger's, i.e. for 3 / 0.1 = 30 of its fixed-step positions.
constexpr float Speed = 5;
constexpr int OverlappingSteps = 30;

// The logs are attached in the member initialisers and the colliders only in the constructor body,
// so both logs are in place before anything can touch.
struct Crossing : PhysicsScene {
    GameObject& zone = Make("Zone", {0, 0, 0});
    // Starting at -3.05 with 0.1 per step keeps the ball's positions half a step off the limit of
    // 1.5, where rounding could decide. Step 15 is at -1.55 (outside), step 16 at -1.45 (inside),
    // step 45 at 1.45 (inside) and step 46 at 1.55 (outside), which makes 30 overlapping steps.
    GameObject& ball = Make("Ball", {-3.05f, 0, 0});
    ContactLog& zoneLog = Log(zone);
    ContactLog& ballLog = Log(ball);
    Rigidbody& body = Body(ball);

    /// `zoneMoves`: the zone rides a body of its own (a drop meeting the player) instead of standing.
    explicit Crossing(bool zoneMoves = false) {
        if (zoneMoves) Body(zone);
        Box(zone, {2, 2, 2}, true);
        Sphere(ball, 0.5f);
        body.SetVelocity({Speed, 0, 0});
    }
};

} // namespace

TEST(PhysicsTriggers, CrossingGivesOneEnterAStayEachStepAndOneExit) {
    for (bool zoneMoves : {false, true}) {
        SCOPED_TRACE(zoneMoves ? "zone on a body" : "static zone");
        Crossing scene(zoneMoves);
        // 80 steps carry the ball to about x = 4.95, well past the zone, so the exit falls within
        // the run.
        scene.Run(80);
        for (ContactLog* log : {&scene.zoneLog, &scene.ballLog}) {
            EXPECT_EQ(log->Count(Contact::TriggerEnter), 1);
            // The first overlapping step reports the enter and no stay, which leaves 29 of the 30
            // for stays.
            EXPECT_EQ(log->Count(Contact::TriggerStay), OverlappingSteps - 1);
            EXPECT_EQ(log->Count(Contact::TriggerExit), 1);
            EXPECT_EQ(log->Count(Contact::CollisionEnter), 0);
            std::vector<std::uint64_t> stays = log->Frames(Contact::TriggerStay);
            ASSERT_FALSE(stays.empty());
            // Stays must follow the enter without a gap or a repeat: with the enter in frame f,
            // they fill f + 1 to f + 29 and the exit comes in f + 30.
            EXPECT_EQ(stays.front(), log->Frames(Contact::TriggerEnter).front() + 1);
            for (std::size_t i = 1; i < stays.size(); ++i)
                EXPECT_EQ(stays[i], stays[i - 1] + 1);
            EXPECT_EQ(log->Frames(Contact::TriggerExit).front(), stays.back() + 1);
        }
        EXPECT_EQ(scene.zoneLog.entries.front().other, "Ball");
        EXPECT_EQ(scene.ballLog.entries.front().other, "Zone");
        // A trigger lets the ball through untouched.
        EXPECT_FLOAT_EQ(scene.body.Velocity().x, Speed);
    }
}

TEST(PhysicsTriggers, SwitchingOffInsideEndsStaysSilentlyAndOnAgainEntersNextStep) {
    Crossing scene;
    // Cancels the flight set up by Crossing and puts the ball at the zone's centre, so from here
    // on only the switch can end the contact.
    scene.body.SetVelocity({0, 0, 0});
    scene.body.SetPosition({0, 0, 0});
    auto* zoneCollider = scene.zone.GetComponent<BoxCollider>();
    scene.Run(3);
    ASSERT_EQ(scene.zoneLog.Count(Contact::TriggerEnter), 1);
    // Three steps inside give one enter and two stays.
    ASSERT_EQ(scene.zoneLog.Count(Contact::TriggerStay), 2);

    zoneCollider->SetEnabled(false);
    scene.Run(3);
    // The count stays at 2 through three more steps, and neither side is told of an exit, so a
    // listener can't rely on an exit to undo what it did on enter.
    EXPECT_EQ(scene.zoneLog.Count(Contact::TriggerStay), 2);
    EXPECT_EQ(scene.zoneLog.Count(Contact::TriggerExit), 0);
    EXPECT_EQ(scene.ballLog.Count(Contact::TriggerExit), 0);

    zoneCollider->SetEnabled(true);
    // Read before the step runs, so the new enter is expected exactly one frame later. It counts
    // as a second enter, not as a continued stay.
    std::uint64_t switchedOn = Time::FrameCount();
    scene.Run(1);
    EXPECT_EQ(scene.zoneLog.Count(Contact::TriggerEnter), 2);
    EXPECT_EQ(scene.ballLog.Count(Contact::TriggerEnter), 2);
    EXPECT_EQ(scene.zoneLog.Frames(Contact::TriggerEnter).back(), switchedOn + 1);
}

TEST(PhysicsTriggers, LeavingTheSceneEndsContactsWithoutExit) {
    struct Case {
        const char* name;
        void (*remove)(GameObject& zone);
    };
    const Case cases[] = {
        {"deactivated", [](GameObject& zone) { zone.SetActive(false); }},
        {"destroyed", [](GameObject& zone) { zone.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crossing scene;
        scene.body.SetVelocity({0, 0, 0});
        scene.body.SetPosition({0, 0, 0});
        scene.Run(2);
        ASSERT_EQ(scene.ballLog.Count(Contact::TriggerStay), 1);
        c.remove(scene.zone);
        std::vector<Collider*> found;
        // Asked before another step runs: the removed zone must be gone from queries at once, not
        // from the next step on.
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, Physics::AllLayers, found), 1)
            << "only the ball is left";
        scene.Run(3);
        EXPECT_EQ(scene.ballLog.Count(Contact::TriggerStay), 1);
        // As with a switched-off collider, the partner that remains gets no exit, so its stays
        // simply end at the one counted before the removal.
        EXPECT_EQ(scene.ballLog.Count(Contact::TriggerExit), 0);
    }
}

// The wall spans x from 0 to 1 and lies inside the zone, which spans -1 to 1. They do overlap, but
// neither has a body, and a pair without one reports nothing.
TEST(PhysicsTriggers, StaticTriggerOverStaticColliderReportsNothing) {
    PhysicsScene scene;
    GameObject& zone = scene.Make("Zone", {0, 0, 0});
    GameObject& wall = scene.Make("Wall", {0.5f, 0, 0});
    scene.Box(zone, {2, 2, 2}, true);
    scene.Box(wall, {1, 1, 1});
    ContactLog& zoneLog = scene.Log(zone);
    ContactLog& wallLog = scene.Log(wall);
    scene.Run(5);
    EXPECT_TRUE(zoneLog.entries.empty());
    EXPECT_TRUE(wallLog.entries.empty());
}

TEST(PhysicsTriggers, ChildTriggerOfABodyReportsToItsObjectAndTheBodysObject) {
    PhysicsScene scene;
    GameObject& player = scene.Make("Player", {0, 0, 0});
    scene.Body(player);
    scene.Sphere(player, 0.5f);
    GameObject& sickle = scene.Make("Sickle", {0, 0, 0}, &player.transform());
    // Puts the sickle right over the plant, while the player's own sphere ends at x = 0.5 and the
    // plant starts at 1.75. Any plant contact in the player's log therefore came through the
    // sickle.
    sickle.transform().SetLocalPosition({2, 0, 0});
    scene.Box(sickle, {1, 1, 1}, true);
    GameObject& plant = scene.Make("Plant", {2, 0, 0});
    scene.Box(plant, {0.5f, 0.5f, 0.5f}, true);
    ContactLog& playerLog = scene.Log(player);
    ContactLog& sickleLog = scene.Log(sickle);
    ContactLog& plantLog = scene.Log(plant);

    scene.Run(2);
    EXPECT_EQ(sickleLog.Count(Contact::TriggerEnter, "Plant"), 1);
    EXPECT_EQ(playerLog.Count(Contact::TriggerEnter, "Plant"), 1);
    // The plant is told the name of the object that holds the collider, not of the one that holds
    // the body.
    EXPECT_EQ(plantLog.Count(Contact::TriggerEnter, "Sickle"), 1);
    // The sickle's own body never counts as a partner.
    EXPECT_EQ(sickleLog.Count(Contact::TriggerEnter, "Player"), 0);
    EXPECT_EQ(sickle.GetComponent<BoxCollider>()->AttachedRigidbody(), player.GetComponent<Rigidbody>());

    // The trigger follows its body: moving the body away leaves the plant.
    player.GetComponent<Rigidbody>()->SetPosition({0, 0, 10});
    scene.Run(2);
    EXPECT_EQ(sickleLog.Count(Contact::TriggerExit, "Plant"), 1);
    EXPECT_EQ(plantLog.Count(Contact::TriggerExit, "Sickle"), 1);
}

// Objects that do nothing with a contact stop being asked; one that gains a listener, or a collider that
// moves to a body whose object listens, is heard from the next step on.
TEST(PhysicsTriggers, ListenersThatComeLaterHearTheNextStay) {
    // Gives the zone a component without contact handlers, so the zone has something attached but
    // nothing that listens.
    struct Idle : Component {};
    PhysicsScene scene;
    GameObject& zone = scene.Make("Zone", {0, 0, 0});
    scene.Box(zone, {4, 4, 4}, true);
    zone.AddComponent<Idle>();
    GameObject& ball = scene.Make("Ball", {0, 0, 0});
    scene.Body(ball);
    scene.Sphere(ball, 0.5f);
    GameObject& quietCarrier = scene.Make("Quiet carrier", {0, 0, 0});
    scene.Body(quietCarrier);
    GameObject& carrier = scene.Make("Carrier", {0, 0, 0});
    scene.Body(carrier);
    ContactLog& carrierLog = scene.Log(carrier);
    GameObject& pebble = scene.Make("Pebble", {0, 0, 0}, &quietCarrier.transform());
    scene.Sphere(pebble, 0.2f, true);
    // Long enough for the contacts with the zone to be established while the zone, the ball and
    // both pebble carriers but one have no listener.
    scene.Run(5);
    ASSERT_EQ(carrierLog.entries.size(), 0u);

    pebble.transform().SetParent(&carrier.transform());
    scene.Run(1);
    // The carrier has no collider of its own, so this contact comes through the pebble. It's a
    // stay because changing the parent moves the pebble to another body without ending its overlap
    // with the zone.
    EXPECT_EQ(carrierLog.Count(Contact::TriggerStay, "Zone"), 1);

    ContactLog& zoneLog = scene.Log(zone);
    scene.Run(1);
    EXPECT_EQ(zoneLog.Count(Contact::TriggerStay, "Ball"), 1);
}

// A crowd of static triggers in one spot, more than fit side by side in a cell, and one spanning several
// cells: a body over them all meets each exactly once per step, in contacts and in queries, also after some
// were switched off from the middle of the crowd and moved away.
TEST(PhysicsTriggers, ACrowdedSpotIsSensedOncePerColliderAndStep) {
    constexpr int Crowd = 40;
    const Vector3 middle{0.7f, 0, 0.4f};
    PhysicsScene scene;
    std::vector<GameObject*> crowd;
    // Lays the crops out in a grid of 8 by 5 with 0.2 between centres: x runs from 0 to 1.4 and z
    // from 0 to 0.8. Its centre is the walker's place, and the farthest crop centre is about 0.81
    // away, well within the walker's radius of 2.
    for (int i = 0; i < Crowd; ++i) {
        GameObject& crop = scene.Make("Crop" + std::to_string(i), {0.2f * static_cast<float>(i % 8), 0,
                                                                   0.2f * static_cast<float>(i / 8)});
        scene.Box(crop, {0.2f, 1, 0.2f}, true);
        crowd.push_back(&crop);
    }
    GameObject& wide = scene.Make("Wide", {1, 0, 0});
    scene.Box(wide, {14, 1, 14}, true);
    GameObject& walker = scene.Make("Walker", middle);
    scene.Body(walker);
    scene.Sphere(walker, 2);
    ContactLog& log = scene.Log(walker);
    scene.Run(2);
    for (GameObject* crop : crowd)
        EXPECT_EQ(log.Count(Contact::TriggerEnter, crop->Name()), 1) << crop->Name();
    EXPECT_EQ(log.Count(Contact::TriggerEnter, "Wide"), 1);
    // Two steps give each of the 40 crops and the wide trigger one enter and then one stay. A
    // collider sensed twice in a step would push the total above 41.
    EXPECT_EQ(log.Count(Contact::TriggerStay), Crowd + 1);
    std::vector<Collider*> found;
    // The two extra hits are the wide trigger and the walker's own sphere, which the query finds
    // as well.
    EXPECT_EQ(Physics::OverlapSphere(middle, 2, Physics::AllLayers, found), Crowd + 2);

    for (int i : {0, 3, 9, 13, 39})
        crowd[static_cast<std::size_t>(i)]->SetActive(false);
    crowd[5]->transform().SetPosition({40, 0, 40});
    // Cleared so that the counts below cover only the next step.
    log.entries.clear();
    scene.Run(1);
    // Five crops are switched off and one is moved away, which leaves 34 crops and the wide
    // trigger, or 35 stays.
    EXPECT_EQ(log.Count(Contact::TriggerStay), Crowd - 6 + 1);
    // Only the moved crop reports an exit. The five deactivated ones leave silently.
    EXPECT_EQ(log.Count(Contact::TriggerExit), 1);
    EXPECT_EQ(log.Count(Contact::TriggerStay, "Crop5"), 0);
    EXPECT_EQ(Physics::OverlapSphere({40, 0, 40}, 0.5f, Physics::AllLayers, found), 1);
    EXPECT_EQ(Physics::OverlapSphere(middle, 2, Physics::AllLayers, found), Crowd - 6 + 2);
}

TEST(PhysicsTriggers, IgnoredLayerPairsGoUnsensedEitherWayRoundAndOtherPairsStillMeet) {
    // Layers 8, 9 and 10 stand for kinds of things (flying drops, the player, crops).
    struct Case {
        const char* name;
        int ballLayer;
        bool zoneMoves;
        int enters;
    };
    const Case cases[] = {{"ignored pair, static zone", 9, false, 0},
                          {"ignored pair, zone on a body", 9, true, 0},
                          {"other layer, static zone", 10, false, 1},
                          {"other layer, zone on a body", 10, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crossing scene(c.zoneMoves);
        // Layers and the ignored pair are set before the first step, so no contact has begun yet
        // when the rule takes effect.
        scene.zone.SetLayer(8);
        scene.ball.SetLayer(c.ballLayer);
        // Set as (9, 8) and read back as (8, 9): the order of the two layers must not matter.
        scene.world.IgnoreLayerTriggers(9, 8);
        EXPECT_TRUE(scene.world.GetIgnoreLayerTriggers(8, 9));
        scene.Run(80);
        EXPECT_EQ(scene.zoneLog.Count(Contact::TriggerEnter), c.enters);
        EXPECT_EQ(scene.ballLog.Count(Contact::TriggerEnter), c.enters);
        EXPECT_EQ(scene.zoneLog.Count(Contact::TriggerStay), c.enters ? OverlappingSteps - 1 : 0);
    }

    // Through the facade on the current world; meeting again once no longer ignored; bad layers refused.
    Crossing scene;
    scene.zone.SetLayer(8);
    scene.ball.SetLayer(9);
    Physics::IgnoreLayerTriggers(8, 9);
    // Passing false lifts the rule that the line before has set, so the crossing below reports its
    // enter again.
    Physics::IgnoreLayerTriggers(8, 9, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerTriggers(9, 8));
    scene.Run(80);
    EXPECT_EQ(scene.zoneLog.Count(Contact::TriggerEnter), 1);
    WarningCounter warnings;
    Physics::IgnoreLayerTriggers(-1, 32);
    // Both layer numbers are out of range, yet the call gives a single warning.
    EXPECT_EQ(warnings.count, 1);
    EXPECT_FALSE(Physics::GetIgnoreLayerTriggers(-1, 32));
}
