/*
 * Checks how bodies move in fixed steps and how they follow transforms that code writes between
 * steps. The tests build a small scene, change bodies or transforms, run a known number of steps
 * and compare with values worked out from the step length. Changes to a transform are picked up
 * when the next step runs, so a step comes between a move and the check of its effect on
 * colliders. The later tests cover bodies that are switched off, destroyed or simulated twice from
 * the same start.
 */
#include "PhysicsScene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace PhysicsTest;

TEST(PhysicsBodies, ForceChangesVelocityByForceOverMassTimesOneStep) {
    struct Case {
        float mass;
        Vector3 force;
    };
    // With mass 2 and force 10 the speed grows by 5 times the step length; with mass 0.5 and force
    // 5 it grows by 10 times. The starting velocity of 1 must be kept and added to.
    const Case cases[] = {{1, {10, 0, 0}}, {2, {10, 0, 0}}, {0.5f, {0, 5, -5}}, {4, {-3, 1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mass);
        PhysicsScene scene;
        GameObject& ball = scene.Make("Ball", {0, 0, 0});
        Rigidbody& body = scene.Body(ball);
        scene.Sphere(ball, 0.5f);
        body.SetMass(c.mass);
        body.SetVelocity({1, 0, 0});
        body.AddForce(c.force);
        scene.Run(1);
        Vector3 expected = Vector3{1, 0, 0} + c.force / c.mass * PhysicsScene::Step;
        EXPECT_NEAR(glm::length(body.Velocity() - expected), 0, 1e-5);
        // A plain force lasts one step only.
        scene.Run(1);
        EXPECT_NEAR(glm::length(body.Velocity() - expected), 0, 1e-5);
    }
}

TEST(PhysicsBodies, DragAndGravityFollowTheirFormulas) {
    struct Case {
        float drag;
        bool gravity;
    };
    const Case cases[] = {{0, true}, {2, false}, {2, true}, {10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        PhysicsScene scene;
        GameObject& ball = scene.Make("Ball", {0, 10, 0});
        Rigidbody& body = scene.Body(ball, c.gravity);
        body.SetDrag(c.drag);
        body.SetVelocity({10, 0, 0});
        scene.Run(1);
        const float dt = PhysicsScene::Step;
        // Drag divides the velocity by 1 + drag * dt. However large the drag, this slows the body
        // without turning it round, which subtracting drag * dt times the velocity could do.
        EXPECT_NEAR(body.Velocity().x, 10 / (1 + c.drag * dt), 1e-4);
        // The same value is expected with drag 2 as with none, so gravity is added after drag is
        // applied. In the other order the new fall speed would be divided too.
        EXPECT_NEAR(body.Velocity().y, c.gravity ? -9.81f * dt : 0, 1e-5);
        // The position moves by the velocity after the step, not the one before it. With drag 10
        // the two differ clearly.
        EXPECT_NEAR(ball.transform().Position().x, body.Velocity().x * dt, 1e-5);
    }
}

TEST(PhysicsBodies, TransformsMovedByCodeTakeTheirBodiesAndCollidersAlong) {
    PhysicsScene scene;
    GameObject& runner = scene.Make("Runner", {0, 0, 0});
    Rigidbody& body = scene.Body(runner);
    scene.Sphere(runner, 0.5f);
    body.SetVelocity({1, 0, 0});
    scene.Run(1);
    // A respawn or a tween writes the transform directly.
    runner.transform().SetPosition({10, 0, 0});
    runner.transform().SetRotation(Math::Euler(0, 45, 0));
    scene.Run(1);
    // The written position is the starting point of the step and the velocity is kept, so the
    // runner ends one step's travel past 10. If the body kept its own old position, it would
    // overwrite the move.
    EXPECT_NEAR(runner.transform().Position().x, 10 + PhysicsScene::Step, 1e-5);
    EXPECT_NEAR(Math::Angle(runner.transform().Rotation(), Math::Euler(0, 45, 0)), 0, 1e-3);
    EXPECT_FLOAT_EQ(body.Velocity().x, 1);

    // A static trigger moved onto the runner by code is entered at the next step.
    GameObject& zone = scene.Make("Zone", {0, 0, -20});
    scene.Box(zone, {1, 1, 1}, true);
    ContactLog& log = scene.Log(runner);
    scene.Run(1);
    EXPECT_EQ(log.Count(Contact::TriggerEnter), 0);
    // Stops the runner so that it stays where the zone is about to be placed.
    body.SetVelocity({0, 0, 0});
    zone.transform().SetPosition(runner.transform().Position());
    scene.Run(1);
    EXPECT_EQ(log.Count(Contact::TriggerEnter, "Zone"), 1);

    // A collider's scale follows its transform: grown, the zone reaches a query it did not before.
    std::vector<Collider*> found;
    // The query reaches back to 1.4 from the zone's centre along x. The box of size 1 ends before
    // that, as does the runner's sphere of radius 0.5, but scaled by 4 the box reaches at least 2.
    // So the count goes from 0 to 1 by the zone alone.
    Vector3 beside = zone.transform().Position() + Vector3{1.5f, 0, 0};
    EXPECT_EQ(Physics::OverlapSphere(beside, 0.1f, Physics::AllLayers, found), 0);
    zone.transform().SetLocalScale({4, 1, 1});
    scene.Run(1);
    EXPECT_EQ(Physics::OverlapSphere(beside, 0.1f, Physics::AllLayers, found), 1);
}

TEST(PhysicsBodies, MovesByCodeThroughAParentOrAChildReachTheBodyAndItsParts) {
    // A body under a carrier, with a trigger on an arm below it; code moves them in the given order.
    struct Case {
        const char* name;
        // A plain function pointer, which the lambdas in the table convert to because they capture
        // nothing.
        void (*move)(GameObject& carrier, GameObject& runner, GameObject& arm);
        Vector3 runnerAt, armAt;
    };
    // The arm hangs 2 along x from the runner, so a carrier at 10 puts it at 12. In the other
    // cases its local offset becomes 3 before the parent changes, giving 20 + 3 = 23, or 3 * 2 = 6
    // under the doubled scale. Handling the parent's change must not lose the child's earlier one.
    const Case cases[] = {
        {"the carrier",
         [](GameObject& carrier, GameObject&, GameObject&) {
             carrier.transform().SetPosition({10, 0, 0});
         },
         {10, 0, 0},
         {12, 0, 0}},
        {"the arm, then the body",
         [](GameObject&, GameObject& runner, GameObject& arm) {
             arm.transform().SetLocalPosition({3, 0, 0});
             runner.transform().SetPosition({20, 0, 0});
         },
         {20, 0, 0},
         {23, 0, 0}},
        {"the arm, then the body's scale",
         [](GameObject&, GameObject& runner, GameObject& arm) {
             arm.transform().SetLocalPosition({3, 0, 0});
             runner.transform().SetLocalScale({2, 2, 2});
         },
         {0, 0, 0},
         {6, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        GameObject& carrier = scene.Make("Carrier", {0, 0, 0});
        GameObject& runner = scene.Make("Runner", {0, 0, 0}, &carrier.transform());
        scene.Body(runner);
        scene.Sphere(runner, 0.5f);
        GameObject& arm = scene.Make("Arm", {2, 0, 0}, &runner.transform());
        scene.Box(arm, {0.5f, 0.5f, 0.5f}, true);
        // Lets the bodies and colliders take part in steps at their old places first, so the move
        // has to update them rather than set them up.
        scene.Run(2);
        c.move(carrier, runner, arm);
        scene.Run(1);
        EXPECT_NEAR(glm::length(runner.transform().Position() - c.runnerAt), 0, 1e-4);
        std::vector<Collider*> found;
        // Stops the test here if nothing is found, as front on an empty vector is undefined. A
        // count of 1 also shows that the runner's sphere isn't within reach.
        ASSERT_EQ(Physics::OverlapSphere(c.armAt, 0.1f, Physics::AllLayers, found), 1);
        EXPECT_EQ(&found.front()->gameObject(), &arm);
    }
}

TEST(PhysicsBodies, DeactivatedBodyStandsStillAndComesBackWhereItsTransformIs) {
    PhysicsScene scene;
    GameObject& drop = scene.Make("Drop", {0, 0, 0});
    Rigidbody& body = scene.Body(drop);
    scene.Sphere(drop, 0.25f, true);
    body.SetVelocity({5, 0, 0});
    scene.Run(2);
    drop.SetActive(false);
    scene.Run(5);
    // Only the two steps before deactivation count, each moving 5 times the step length; the five
    // that follow add nothing.
    EXPECT_NEAR(drop.transform().Position().x, 2 * 5 * PhysicsScene::Step, 1e-5);
    drop.transform().SetPosition({0, 3, 0});
    drop.SetActive(true);
    // Activation clears the velocity at once, before a step runs. Without that, the old speed of 5
    // along x would carry the body away from its new place, which the last check of x would catch.
    EXPECT_EQ(body.Velocity(), Vector3(0));
    body.SetVelocity({0, 1, 0});
    scene.Run(1);
    EXPECT_NEAR(drop.transform().Position().y, 3 + PhysicsScene::Step, 1e-5);
    EXPECT_NEAR(drop.transform().Position().x, 0, 1e-6);
}

TEST(PhysicsBodies, SameScenarioRunsTheSameTwice) {
    auto run = [] {
        PhysicsScene scene;
        scene.Ground();
        std::vector<GameObject*> crates;
        for (int i = 0; i < 12; ++i) {
            // Four columns 0.7 apart and, through integer division, three rows 0.3 apart. Each
            // crate starts one unit higher than the one before, so the 0.6 boxes don't overlap at
            // first but fall into a pile with many contacts.
            GameObject& crate =
                scene.Make("Crate", {(i % 4) * 0.7f, 1.0f + static_cast<float>(i), (i / 4) * 0.3f});
            Rigidbody& body = scene.Body(crate, true);
            body.SetVelocity({static_cast<float>(i % 3) - 1, 0, 0.5f});
            scene.Box(crate, {0.6f, 0.6f, 0.6f});
            crates.push_back(&crate);
        }
        scene.Run(120);
        std::vector<float> state;
        for (GameObject* crate : crates)
            for (int axis = 0; axis < 3; ++axis)
                state.push_back(crate->transform().Position()[axis]);
        return state;
    };
    // Compares 36 coordinates from two separate scenes with no tolerance. Any dependence on
    // addresses or leftover state that alters a contact would soon spread through the pile.
    EXPECT_EQ(run(), run());
}

// Bodies are stepped while live and only then, also after others were destroyed and the world's own
// order of its bodies changed under them.
TEST(PhysicsBodies, OnlyLiveBodiesMoveWhileOthersComeAndGo) {
    PhysicsScene scene;
    std::vector<GameObject*> drops;
    for (int i = 0; i < 4; ++i) {
        GameObject& drop = scene.Make("Drop" + std::to_string(i), {0, static_cast<float>(i), 0});
        scene.Body(drop).SetUseGravity(false);
        // These are triggers spaced one unit apart, so the drops don't push each other and only
        // their own velocity moves them.
        scene.Sphere(drop, 0.25f, true);
        drops.push_back(&drop);
    }
    // The last body, live, takes the destroyed first one's place in the world's list.
    drops[1]->SetActive(false);
    drops[0]->Destroy();
    scene.Run(1);
    // Starts at 1 because the first drop was destroyed and its pointer must not be used. The
    // inactive drop 1 is given a velocity too, and must still not move.
    for (int i = 1; i < 4; ++i)
        drops[static_cast<std::size_t>(i)]->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
    scene.Run(5);
    const float moved = 5 * PhysicsScene::Step;
    EXPECT_NEAR(drops[1]->transform().Position().x, 0, 1e-6);
    EXPECT_NEAR(drops[2]->transform().Position().x, moved, 1e-5);
    EXPECT_NEAR(drops[3]->transform().Position().x, moved, 1e-5);
    drops[1]->SetActive(true);
    // The velocity is set again because activation starts a body from rest.
    drops[1]->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
    drops[3]->SetActive(false);
    scene.Run(5);
    // Drop 1 moved only in the second run of five steps, drop 3 only in the first and drop 2 in
    // both, so they end at one, one and two times the distance.
    EXPECT_NEAR(drops[1]->transform().Position().x, moved, 1e-5);
    EXPECT_NEAR(drops[2]->transform().Position().x, 2 * moved, 1e-5);
    EXPECT_NEAR(drops[3]->transform().Position().x, moved, 1e-5);
}
