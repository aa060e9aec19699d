/*
 * Feeds physics values it can't use, then measures the cost of ordinary steps. The refusal test
 * makes a new Subject for each bad call, counts warnings, runs two steps and reads the state back
 * through bodies, colliders and a query. The overflow test uses inputs that are finite on their
 * own but overflow when combined during a step. The allocation test fills a farm scene with
 * BusyNeighbour components and compares the allocation count around a second run, once a first run
 * has settled the scene.
 */
#include "FarmScenario.h"
#include "PhysicsScene.h"
#include "Platform/Core/AllocationCounter.h"

#include <gtest/gtest.h>
#include <limits>

using namespace PhysicsTest;

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// Members are built in declaration order, so object has to stand before the body and box that are
// added to it. The ball and the pill sit about ten units away, so neither touches the box or a
// small query around (1, 2, 3).
struct Subject : PhysicsScene {
    GameObject& object = Make("Subject", {1, 2, 3});
    Rigidbody& body = Body(object);
    BoxCollider& box = Box(object, {1, 1, 1});
    SphereCollider& sphere = Sphere(Make("Ball", {10, 0, 0}), 0.5f);
    CapsuleCollider& capsule = Make("Pill", {-10, 0, 0}).AddComponent<CapsuleCollider>();
};

// Counts contacts and asks a query at every step, without allocating.
struct BusyNeighbour : Component {
    int contacts = 0;
    std::vector<Collider*> found;
    std::vector<RaycastHit> hits;
    void Awake() override {
        // Room for 64 results is reserved up front, so a query that finds more than before doesn't
        // grow the vector during the measured steps.
        found.reserve(64);
        hits.reserve(64);
    }
    void FixedUpdate() override {
        Physics::OverlapSphere(transform().Position(), 3, Layers::GetMask({"Plant"}), found);
        Physics::RaycastAll(transform().Position(), {1, 0, 0}, 20, Physics::DefaultRaycastLayers, hits);
    }
    void OnTriggerEnter(Collider&) override { ++contacts; }
    void OnTriggerStay(Collider&) override { ++contacts; }
    void OnTriggerExit(Collider&) override { ++contacts; }
    void OnCollisionStay(const Collision&) override { ++contacts; }
};

} // namespace

TEST(PhysicsRobustness, BadInputIsRefusedWithOneWarningAndChangesNothing) {
    struct Case {
        const char* name;
        void (*act)(Subject& s);
    };
    const Case cases[] = {
        {"NaN velocity",
         [](Subject& s) {
             s.body.SetVelocity({NaN, 0, 0});
         }},
        {"infinite velocity",
         [](Subject& s) {
             s.body.SetVelocity({0, Inf, 0});
         }},
        {"NaN force",
         [](Subject& s) {
             s.body.AddForce({0, 0, NaN});
         }},
        {"NaN position",
         [](Subject& s) {
             s.body.SetPosition({NaN, 0, 0});
         }},
        {"NaN rotation", [](Subject& s) { s.body.SetRotation(Quaternion(NaN, 0, 0, 0)); }},
        {"zero mass", [](Subject& s) { s.body.SetMass(0); }},
        {"negative mass", [](Subject& s) { s.body.SetMass(-2); }},
        {"NaN mass", [](Subject& s) { s.body.SetMass(NaN); }},
        {"negative drag", [](Subject& s) { s.body.SetDrag(-1); }},
        {"NaN box size",
         [](Subject& s) {
             s.box.SetSize({1, NaN, 1});
         }},
        {"infinite box size",
         [](Subject& s) {
             s.box.SetSize({Inf, 1, 1});
         }},
        {"NaN centre",
         [](Subject& s) {
             s.box.SetCenter({NaN, 0, 0});
         }},
        {"negative radius", [](Subject& s) { s.sphere.SetRadius(-1); }},
        {"infinite radius", [](Subject& s) { s.sphere.SetRadius(Inf); }},
        {"NaN capsule radius", [](Subject& s) { s.capsule.SetRadius(NaN); }},
        {"negative capsule height", [](Subject& s) { s.capsule.SetHeight(-1); }},
        {"NaN overlap centre",
         [](Subject&) {
             std::vector<Collider*> out;
             Physics::OverlapSphere({NaN, 0, 0}, 1, Physics::AllLayers, out);
         }},
        {"negative overlap radius",
         [](Subject&) {
             std::vector<Collider*> out;
             Physics::OverlapSphere({1, 2, 3}, -1, Physics::AllLayers, out);
         }},
        {"NaN ray origin",
         [](Subject&) {
             RaycastHit hit;
             Physics::Raycast({NaN, 0, 0}, {1, 0, 0}, 10, Physics::AllLayers, hit);
         }},
        {"infinite ray direction",
         [](Subject&) {
             std::vector<RaycastHit> out;
             Physics::RaycastAll({0, 0, 0}, {Inf, 0, 0}, 10, Physics::AllLayers, out);
         }},
        {"NaN ray distance",
         [](Subject&) {
             RaycastHit hit;
             Physics::Raycast({0, 0, 0}, {1, 0, 0}, NaN, Physics::AllLayers, hit);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so a value that slipped through in one case can't spoil the
        // next.
        Subject s;
        WarningCounter warnings;
        c.act(s);
        // Checked before any step runs, so the warning has to come from the refused call itself
        // and not from a later step that trips over the value.
        EXPECT_EQ(warnings.count, 1);
        // Two steps give a bad value that was stored after all the time to reach the transform and
        // the velocity.
        s.Run(2);
        EXPECT_EQ(s.object.transform().Position(), Vector3(1, 2, 3));
        EXPECT_EQ(s.body.Velocity(), Vector3(0));
        EXPECT_EQ(s.body.Mass(), 1);
        EXPECT_EQ(s.body.Drag(), 0);
        EXPECT_EQ(s.box.Size(), Vector3(1));
        EXPECT_EQ(s.box.Center(), Vector3(0));
        EXPECT_EQ(s.sphere.Radius(), 0.5f);
        EXPECT_EQ(s.capsule.Radius(), 0.5f);
        EXPECT_EQ(s.capsule.Height(), 2);
        std::vector<Collider*> found;
        // A radius of 0.1 at the box's centre reaches the box alone, so the count of 1 shows that
        // it can still be found where it was made.
        EXPECT_EQ(Physics::OverlapSphere({1, 2, 3}, 0.1f, Physics::AllLayers, found), 1);
    }
}

TEST(PhysicsRobustness, BodyThatOverflowsIsPutBackAndStopped) {
    Subject s;
    // Mass and force are both finite, so neither call has a reason to refuse its value. Only
    // dividing them overflows: 1e38 / 1e-30 = 1e68, far above the largest float of about 3.4e38.
    s.body.SetMass(1e-30f);
    WarningCounter warnings;
    s.body.AddForce({1e38f, 0, 0});
    s.Run(1);
    EXPECT_EQ(warnings.count, 1);
    EXPECT_EQ(s.object.transform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(s.body.Velocity(), Vector3(0));
    // The body must still work after being put back: at 1 unit per second, one step moves it from
    // x = 1 to 1 + Step, with no trace of the old force.
    s.body.SetVelocity({1, 0, 0});
    s.Run(1);
    EXPECT_NEAR(s.object.transform().Position().x, 1 + PhysicsScene::Step, 1e-5);
}

TEST(PhysicsRobustness, SteadyStepsAllocateNothing) {
    PhysicsScene scene;
    FarmScenario farm{200, 20, 30};
    farm.Build(scene.engine);
    for (int i = 0; i < 4; ++i) {
        // i - 1.5 runs through -1.5, -0.5, 0.5 and 1.5, which puts the four neighbours at -0.75,
        // -0.25, 0.25 and 0.75 of the half field along x.
        GameObject& neighbour = scene.Make("Neighbour", {farm.HalfField() * (i - 1.5f) * 0.5f, 0.9f, 0});
        scene.Body(neighbour, true);
        scene.Sphere(neighbour, 0.5f);
        neighbour.AddComponent<Wanderer>().halfField = farm.HalfField();
        neighbour.AddComponent<BusyNeighbour>();
    }
    // The first 200 steps are a warm-up in which buffers may still grow. Only the next 200 are
    // measured.
    scene.Run(200);
    std::uint64_t before = AllocationCounter::Count();
    scene.Run(200);
    EXPECT_EQ(AllocationCounter::Count() - before, 0u);
    // Guards against an empty pass: steps without contacts could be free of allocations too. The
    // sum covers both runs, as the counters are not reset after the warm-up.
    int contacts = 0;
    std::vector<BusyNeighbour*> neighbours;
    scene.engine.FindObjectsOfType(neighbours);
    for (BusyNeighbour* n : neighbours)
        contacts += n->contacts;
    EXPECT_GT(contacts, 0) << "the steps did deliver contacts";
}
