/*
 * Checks overlap and ray queries against shapes whose surfaces can be worked out by hand, covering
 * layer masks, reach, result order and switched-off colliders. Most tests place colliders through
 * PhysicsScene and query without stepping, which shows that placing and switching take effect at
 * once; the last one steps moving bodies first. Results go into a vector or RaycastHit passed by
 * the caller, and found colliders are compared by object name. Ray hits are also used to place
 * small overlap probes, so both kinds of query must agree on where a surface is.
 */
#include "PhysicsScene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace PhysicsTest;

namespace {

// Keeps the order of the query's result, so comparing the names checks the order as well. The
// colliders' objects must still exist.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* c : colliders)
        names.push_back(c->gameObject().Name());
    return names;
}

// Four colliders around the origin, each within 1.2 of it: a plant trigger, an enemy, a switched-off
// plant and the player's body.
struct Neighbourhood : PhysicsScene {
    // The order of making matters, because results are expected in the order the colliders were
    // switched on. Each centre is 1 from the origin and each surface comes within 0.5 of it.
    Neighbourhood() {
        GameObject& crop = Make("Crop", {1, 0, 0});
        crop.SetLayer(Layers::Define("Plant"));
        crop.SetTag("PlantBlock");
        Box(crop, {1, 1, 1}, true);
        GameObject& slime = Make("Slime", {-1, 0, 0});
        slime.SetLayer(Layers::Define("Enemy"));
        Sphere(slime, 0.5f);
        GameObject& cut = Make("Cut", {0, 1, 0});
        cut.SetLayer(Layers::Define("Plant"));
        // Switched off after it is added, so a test that enables it later moves it to the end of
        // the order.
        Box(cut, {1, 1, 1}, true).SetEnabled(false);
        GameObject& player = Make("Player", {0, 0, 1});
        player.SetLayer(Layers::Define("Player"));
        Body(player);
        Sphere(player, 0.5f);
    }
};

} // namespace

TEST(PhysicsQueries, OverlapSphereFiltersByLayerAndSkipsSwitchedOffColliders) {
    Neighbourhood scene;
    struct Case {
        std::uint32_t mask;
        std::vector<std::string> expected;
    };
    // Each object has a layer of its own choosing, so Default matches none of them, and an unknown
    // layer name adds nothing to a mask. Cut shares the Plant layer with Crop and must be missing
    // from each list.
    const Case cases[] = {
        {Layers::GetMask({"Plant"}), {"Crop"}},
        {Layers::GetMask({"Enemy"}), {"Slime"}},
        {Layers::GetMask({"Plant", "Enemy"}), {"Crop", "Slime"}},
        {Physics::AllLayers, {"Crop", "Slime", "Player"}},
        {Layers::GetMask({"No Such Layer"}), {}},
        {Layers::GetMask({"Default"}), {}},
    };
    for (const Case& c : cases) {
        std::vector<Collider*> found;
        int count = Physics::OverlapSphere({0, 0, 0}, 1.2f, c.mask, found);
        EXPECT_EQ(Names(found), c.expected) << "mask " << c.mask;
        EXPECT_EQ(count, static_cast<int>(found.size()));
    }
    // Reach is exact: the crop's near face is at 0.5, the slime's surface at 0.5.
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.49f, Physics::AllLayers, found), 0);
    // Three and not four: Cut's near face is also at 0.5, but its collider is off.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.51f, Physics::AllLayers, found), 3);
}

TEST(PhysicsQueries, DeactivatedOrDestroyedObjectsLeaveQueriesAtOnce) {
    Neighbourhood scene;
    // One step first, so the changes below are made to colliders the world has already stepped. No
    // step follows them, so the queries must notice the changes by themselves.
    scene.Run(1);
    std::vector<Collider*> found;
    scene.engine.Find("Crop")->SetActive(false);
    scene.engine.Find("Slime")->Destroy();
    Physics::OverlapSphere({0, 0, 0}, 1.2f, Physics::AllLayers, found);
    EXPECT_EQ(Names(found), std::vector<std::string>{"Player"});
    scene.engine.Find("Cut")->GetComponent<BoxCollider>()->SetEnabled(true);
    // The vector still holds Player from the query above; the expected result has it once, so a
    // query replaces the old contents.
    Physics::OverlapSphere({0, 0, 0}, 1.2f, Physics::AllLayers, found);
    // Cut was made before Player but enabled last, so it comes second.
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Player", "Cut"})) << "in switch-on order";
}

TEST(PhysicsQueries, RaycastFindsTheNearestAndRaycastAllEveryHitInOrder) {
    PhysicsScene scene;
    // Unit boxes centred at x = 2, 4, 6: their near faces at 1.5, 3.5, 5.5.
    for (int i = 1; i <= 3; ++i)
        scene.Box(scene.Make("Box" + std::to_string(i), {2.f * i, 0, 0}), {1, 1, 1});
    struct Case {
        const char* name;
        Vector3 origin;
        float reach;
        std::uint32_t mask;
        std::vector<float> distances;
    };
    const float infinity = std::numeric_limits<float>::infinity();
    // The default mask is every layer but one, which is why Box1 moves to that layer below.
    ASSERT_EQ(Physics::DefaultRaycastLayers, ~Layers::GetMask({"Ignore Raycast"}));
    scene.engine.Find("Box1")->SetLayer(Layers::NameToLayer("Ignore Raycast"));
    // The box spans follow from the centres: a reach of 4 takes in the faces at 1.5 and 3.5 but
    // not 5.5. A ray that starts inside Box1, at x = 2, does not hit it and meets the next faces
    // at 3.5 - 2 = 1.5 and 5.5 - 2 = 3.5.
    const Case cases[] = {
        {"all layers", {0, 0, 0}, infinity, Physics::AllLayers, {1.5f, 3.5f, 5.5f}},
        {"default mask skips Ignore Raycast", {0, 0, 0}, 100, Physics::DefaultRaycastLayers, {3.5f, 5.5f}},
        {"reach", {0, 0, 0}, 4, Physics::AllLayers, {1.5f, 3.5f}},
        {"just short", {0, 0, 0}, 1.49f, Physics::AllLayers, {}},
        {"origin inside the first box", {2, 0, 0}, 100, Physics::AllLayers, {1.5f, 3.5f}},
        {"unknown layer", {0, 0, 0}, 100, Layers::GetMask({"No Such Layer"}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RaycastHit> hits;
        Physics::RaycastAll(c.origin, {1, 0, 0}, c.reach, c.mask, hits);
        // An assert, because the loop below indexes both lists by the same position.
        ASSERT_EQ(hits.size(), c.distances.size());
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_NEAR(hits[i].distance, c.distances[i], 1e-5);
            EXPECT_NEAR(hits[i].point.x, c.origin.x + c.distances[i], 1e-5);
            EXPECT_NEAR(hits[i].normal.x, -1, 1e-5);
        }
        // The single ray must agree with the first entry of the full list, and a miss must leave
        // the collider null.
        RaycastHit nearest;
        bool hit = Physics::Raycast(c.origin, {1, 0, 0}, c.reach, c.mask, nearest);
        EXPECT_EQ(hit, !c.distances.empty());
        if (hit) {
            EXPECT_NEAR(nearest.distance, c.distances.front(), 1e-5);
            EXPECT_EQ(nearest.collider, hits.front().collider);
        } else {
            EXPECT_EQ(nearest.collider, nullptr);
        }
    }
}

TEST(PhysicsQueries, RaysMeetEachShapeWhereItsSurfaceIs) {
    struct Case {
        const char* name;
        void (*build)(PhysicsScene& scene);
        Vector3 origin;
        Vector3 direction;
        float distance;
        Vector3 normal;
    };
    // Half the diagonal of a unit square, about 0.707: the distance from a unit box's centre to
    // its vertical edges, and also each component of a 45 degree unit normal.
    const float halfDiagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {"ball",
         [](PhysicsScene& s) {
             // The near surface is at 5 - 1 = 4.
             s.Sphere(s.Make("Shape", {0, 0, 5}), 1);
         },
         {0, 0, 0},
         {0, 0, 1},
         4,
         {0, 0, -1}},
        {"scaled ball",
         [](PhysicsScene& s) {
             GameObject& o = s.Make("Shape", {0, 0, 5});
             // The ball stays round and takes the largest scale factor, so its radius becomes 3
             // along z too, where the scale is 1. The hit is at 5 - 3 = 2.
             o.transform().SetLocalScale({1, 3, 1});
             s.Sphere(o, 1);
         },
         {0, 0, 0},
         {0, 0, 1},
         2,
         {0, 0, -1}},
        {"box turned 45 degrees",
         [](PhysicsScene& s) {
             GameObject& o = s.Make("Shape", {0, 0, 5});
             // An edge now points at the origin, at z = 5 - 0.707. The ray passes 0.2 to its side,
             // where the slanted face lies 0.2 further back, giving about 4.493.
             o.transform().SetRotation(Math::Euler(0, 45, 0));
             s.Box(o, {1, 1, 1});
         },
         {0.2f, 0, 0},
         {0, 0, 1},
         5 - halfDiagonal + 0.2f,
         {halfDiagonal, 0, -halfDiagonal}},
        {"box centre offset",
         [](PhysicsScene& s) {
             // The offset moves the box's centre to z = 4, so its near face is at 3.5.
             s.Box(s.Make("Shape", {0, 0, 5}), {1, 1, 1}).SetCenter({0, 0, -1});
         },
         {0, 0, 0},
         {0, 0, 1},
         3.5f,
         {0, 0, -1}},
        {"capsule side",
         [](PhysicsScene& s) {
             // The default radius is 0.5, so the side is at 3 - 0.5 = 2.5. The straight part
             // reaches 1.5 - 0.5 = 1 up, so the ray at y = 1 meets the very end of it.
             s.Make("Shape", {3, 0, 0}).AddComponent<CapsuleCollider>().SetHeight(3);
         },
         {0, 1, 0},
         {1, 0, 0},
         2.5f,
         {-1, 0, 0}},
        {"capsule tip",
         [](PhysicsScene& s) {
             // The height includes the round caps, so the tip is at y = 1.5 and the ray from y = 5
             // travels 3.5.
             s.Make("Shape", {3, 0, 0}).AddComponent<CapsuleCollider>().SetHeight(3);
         },
         {3, 5, 0},
         {0, -1, 0},
         3.5f,
         {0, 1, 0}},
        {"capsule along z",
         [](PhysicsScene& s) {
             // Half the height of 4 now lies along z, so the near tip is at 5 - 2 = 3.
             auto& capsule = s.Make("Shape", {0, 0, 5}).AddComponent<CapsuleCollider>();
             capsule.SetHeight(4);
             capsule.SetDirection(CapsuleCollider::Axis::Z);
         },
         {0, 0, 0},
         {0, 0, 1},
         3,
         {0, 0, -1}},
        {"capsule shorter than its width is a ball",
         [](PhysicsScene& s) {
             // The height cannot squash the caps: the top is at y = 1, the full radius, and not at
             // 0.5. The ray from y = 3 therefore travels 2.
             auto& capsule = s.Make("Shape", {0, 0, 5}).AddComponent<CapsuleCollider>();
             capsule.SetRadius(1);
             capsule.SetHeight(1);
         },
         {0, 3, 5},
         {0, -1, 0},
         2,
         {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, so the ray can meet no shape but the one just built.
        PhysicsScene scene;
        c.build(scene);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, 100, Physics::AllLayers, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4);
        EXPECT_NEAR(glm::length(hit.normal - c.normal), 0, 1e-4);
        EXPECT_NEAR(glm::length(hit.point - (c.origin + c.direction * c.distance)), 0, 1e-4);
        // The same surface bounds the overlap query.
        std::vector<Collider*> found;
        // The probe's centre is 0.01 outside the surface along the normal, so a radius of 0.009
        // falls just short and 0.011 just reaches.
        EXPECT_EQ(Physics::OverlapSphere(hit.point + hit.normal * 0.01f, 0.009f, Physics::AllLayers, found),
                  0);
        EXPECT_EQ(Physics::OverlapSphere(hit.point + hit.normal * 0.01f, 0.011f, Physics::AllLayers, found),
                  1);
    }
}

TEST(PhysicsQueries, QueriesSeeBodiesWhereTheLastStepLeftThem) {
    PhysicsScene scene;
    GameObject& drop = scene.Make("Drop", {0, 0, 0});
    scene.Body(drop).SetVelocity({20, 0, 0});
    scene.Sphere(drop, 0.25f, true);
    GameObject& player = scene.Make("Player", {0, 0, 3});
    // Moves from z = 3 to 3 - 4 = -1 in the 10 steps. The two paths stay far enough apart that the
    // bodies do not touch.
    scene.Body(player).SetVelocity({0, 0, -20});
    scene.Sphere(player, 0.5f);
    scene.Run(10);
    // 10 steps at 20 units per second: 4 units.
    std::vector<Collider*> found;
    // The comma runs the query first and then hands the filled vector to Names.
    EXPECT_EQ(Names((Physics::OverlapSphere({4, 0, 0}, 0.3f, Physics::AllLayers, found), found)),
              std::vector<std::string>{"Drop"});
    EXPECT_EQ(Names((Physics::OverlapSphere({0, 0, -1}, 0.55f, Physics::AllLayers, found), found)),
              std::vector<std::string>{"Player"});
    RaycastHit hit;
    // The drop is a trigger, and rays hit triggers too. Its top is at y = 0.25, so the ray from y
    // = 5 travels 4.75.
    EXPECT_TRUE(Physics::Raycast({4, 5, 0}, {0, -1, 0}, 10, Physics::AllLayers, hit));
    EXPECT_NEAR(hit.distance, 4.75f, 1e-4);
}
