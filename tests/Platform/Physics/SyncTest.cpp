// Static colliders are synced only when their transforms move: a move by code, through a parent or by a
// new parent reaches physics before the next step, and one never moved keeps working where it was made.
#include "PhysicsScene.h"

#include <functional>
#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace {

// A ball body at rest at the origin, and a static trigger crate far away under a holder.
struct MovedCrate : PhysicsScene {
    GameObject& ball = Make("Ball", {0, 0, 0});
    GameObject& holder = Make("Holder", {20, 0, 0});
    GameObject& elsewhere = Make("Elsewhere", {0, 0, 0});
    GameObject& crate = Make("Crate", {20, 0, 0}, &holder.transform());
    ContactLog& ballLog = Log(ball);

    MovedCrate() {
        Body(ball);
        Sphere(ball, 0.5f);
        Box(crate, {1, 1, 1}, true);
        elsewhere.transform().SetPosition({0, 0, 0});
    }
};

} // namespace

TEST(PhysicsSync, AStaticColliderMovedByCodeIsWhereItWentAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(MovedCrate&)> move;
    };
    const Case cases[] = {
        {"its own transform",
         [](MovedCrate& s) {
             s.crate.transform().SetPosition({0.5f, 0, 0});
         }},
        {"its parent",
         [](MovedCrate& s) {
             s.holder.transform().SetPosition({0.5f, 0, 0});
         }},
        {"a new parent",
         [](MovedCrate& s) { s.crate.transform().SetParent(&s.elsewhere.transform(), false); }},
    };
    for (const Case& c : cases) {
        MovedCrate scene;
        scene.Run(5);
        ASSERT_EQ(scene.ballLog.Count(Contact::TriggerEnter), 0) << c.name;
        c.move(scene);
        scene.Run(1);
        EXPECT_EQ(scene.ballLog.Count(Contact::TriggerEnter, "Crate"), 1) << c.name;
        // And away again: the next step sees it gone.
        scene.crate.transform().SetPosition({-30, 0, 0});
        scene.Run(1);
        EXPECT_EQ(scene.ballLog.Count(Contact::TriggerExit, "Crate"), 1) << c.name;
        // A query reads the moved place too.
        std::vector<Collider*> found;
        EXPECT_EQ(Physics::OverlapSphere({-30, 0, 0}, 1, ~0u, found), 1) << c.name;
    }
}

TEST(PhysicsSync, StaticCollidersNeverMovedStillStopAndReport) {
    PhysicsScene scene;
    GameObject& wall = scene.Make("Wall", {3, 0, 0});
    scene.Box(wall, {1, 4, 4});
    GameObject& zone = scene.Make("Zone", {1, 0, 0});
    scene.Box(zone, {1, 4, 4}, true);
    GameObject& ball = scene.Make("Ball", {0, 0, 0});
    Rigidbody& body = scene.Body(ball);
    scene.Sphere(ball, 0.5f);
    ContactLog& log = scene.Log(ball);
    scene.Run(10);
    body.SetVelocity({5, 0, 0});
    scene.Run(40);
    EXPECT_EQ(log.Count(Contact::TriggerEnter, "Zone"), 1);
    EXPECT_EQ(log.Count(Contact::CollisionEnter, "Wall"), 1);
    // Stopped at the wall's face (x = 2.5) with its radius, not through it.
    EXPECT_NEAR(ball.transform().Position().x, 2.f, 0.05f);
}
