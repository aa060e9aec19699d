/*
 * Builds small scenes, steps them a fixed number of times, and compares the contact callbacks
 * heard and the final positions with values worked out by hand. Each test owns a PhysicsScene,
 * whose helpers place bodies and colliders; a ContactLog or local listener components are attached
 * before stepping, so the first contact is heard. Run advances one fixed step per frame, so logged
 * frame numbers count steps, and the expected number of stays follows from the frame of the enter.
 * Expected positions come from half sizes, with small tolerances for what the solver leaves.
 */
#include "PhysicsScene.h"

#include <gtest/gtest.h>

using namespace PhysicsTest;

namespace {

// Sets its body's velocity at every fixed step, as movement code does.
struct Presser : Component {
    Vector3 velocity{0};
    // Setting the velocity again at every step keeps the push going after the solver has stopped
    // the body. The object needs a Rigidbody before its first fixed step, because the pointer is
    // used without a check.
    void FixedUpdate() override { GetComponent<Rigidbody>()->SetVelocity(velocity); }
};

} // namespace

TEST(PhysicsCollisions, BodiesPressedTogetherGiveBothSidesAStayEachStep) {
    PhysicsScene scene;
    // The unit boxes have their facing sides at x = -0.1 and 0.1. The gap of 0.2 closes at 2 units
    // per second, so contact comes well within the 40 steps.
    GameObject& left = scene.Make("Left", {-0.6f, 0, 0});
    GameObject& right = scene.Make("Right", {0.6f, 0, 0});
    for (GameObject* object : {&left, &right}) {
        scene.Body(*object);
        scene.Box(*object, {1, 1, 1});
    }
    left.AddComponent<Presser>().velocity = {1, 0, 0};
    right.AddComponent<Presser>().velocity = {-1, 0, 0};
    ContactLog& leftLog = scene.Log(left);
    ContactLog& rightLog = scene.Log(right);

    scene.Run(40);
    for (ContactLog* log : {&leftLog, &rightLog}) {
        // An assert, because front() below needs at least one enter.
        ASSERT_EQ(log->Count(Contact::CollisionEnter), 1);
        EXPECT_EQ(log->Count(Contact::CollisionExit), 0);
        std::uint64_t enter = log->Frames(Contact::CollisionEnter).front();
        std::vector<std::uint64_t> stays = log->Frames(Contact::CollisionStay);
        // Frames count from 1, so an enter at frame 5 leaves frames 6 to 40, which is 35 stays, or
        // 40 - 5.
        EXPECT_EQ(stays.size(), 40 - enter) << "a stay at every step after the enter";
        EXPECT_EQ(log->Count(Contact::TriggerEnter), 0);
    }
    // The first entry is the enter, seen from the left box: collider and rigidbody name the other
    // side, thisCollider the receiver's own.
    const Collision& hit = leftLog.entries.front().collision;
    EXPECT_EQ(hit.collider, right.GetComponent<BoxCollider>());
    EXPECT_EQ(&hit.gameObject(), &right);
    EXPECT_EQ(hit.rigidbody, right.GetComponent<Rigidbody>());
    EXPECT_EQ(hit.thisCollider, left.GetComponent<BoxCollider>());
    // The receiver's velocity minus the other's: 1 - (-1) = 2. This is the approach speed before
    // the contact stops the boxes.
    EXPECT_NEAR(hit.relativeVelocity.x, 2, 1e-5);
    ASSERT_GE(hit.contactCount, 1);
    // Normals point out of the other side toward the receiver.
    EXPECT_NEAR(hit.contacts[0].normal.x, -1, 1e-4);
    // The same contact seen from the right box has its normal flipped.
    EXPECT_NEAR(rightLog.entries.front().collision.contacts[0].normal.x, 1, 1e-4);
    // They do not pass through each other.
    EXPECT_LT(left.transform().Position().x, right.transform().Position().x - 0.95f);
}

TEST(PhysicsCollisions, FallingBodyFollowsGravityThenRestsWithStays) {
    PhysicsScene scene;
    GameObject& ground = scene.Ground();
    GameObject& crate = scene.Make("Crate", {0, 5, 0});
    // Gravity is off by default in the Body helper, so it is asked for here.
    Rigidbody& body = scene.Body(crate, true);
    scene.Box(crate, {1, 1, 1});
    ContactLog& crateLog = scene.Log(crate);
    ContactLog& groundLog = scene.Log(ground);

    // Free fall, step by step: v = g t, and the position moves by each new velocity times the step.
    const int freeSteps = 10;
    const float g = 9.81f, dt = PhysicsScene::Step;
    scene.Run(freeSteps);
    EXPECT_NEAR(body.Velocity().y, -g * dt * freeSteps, 1e-4);
    // The velocity is updated before the position, so step k moves the crate by k * g * dt * dt,
    // and the sum 1 + 2 + ... + n gives n(n + 1) / 2. For 10 steps that is 55 * 9.81 * 0.0004,
    // about 0.216, leaving the crate near y = 4.784.
    EXPECT_NEAR(crate.transform().Position().y, 5 - g * dt * dt * freeSteps * (freeSteps + 1) / 2, 1e-4);
    EXPECT_TRUE(crateLog.entries.empty());

    // The crate's bottom has 4.5 units to fall in total, which takes about 48 steps, so more than
    // 100 of the 160 steps are spent at rest.
    scene.Run(150);
    EXPECT_NEAR(crate.transform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(body.Velocity().y, 0, 0.05f);
    EXPECT_EQ(crateLog.Count(Contact::CollisionEnter, "Ground"), 1);
    EXPECT_EQ(groundLog.Count(Contact::CollisionEnter, "Crate"), 1);
    // An exit here would mean that the resting crate had bounced or jittered off the ground.
    EXPECT_EQ(crateLog.Count(Contact::CollisionExit), 0);
    std::uint64_t enter = crateLog.Frames(Contact::CollisionEnter).front();
    // An enter at frame 48 would leave 160 - 48 = 112 stays, one for each later step.
    EXPECT_EQ(crateLog.Count(Contact::CollisionStay), static_cast<int>(freeSteps + 150 - enter));
}

TEST(PhysicsCollisions, ChildCollidersOfOneBodyReportTheirOwnContacts) {
    PhysicsScene scene;
    GameObject& cart = scene.Make("Cart", {0, 2, 0});
    // The cart has the body but no collider of its own; the wheels, as its children, supply the
    // shapes. Positions given to Make are in world space, so the wheels start level with the cart
    // at y = 2.
    scene.Body(cart, true);
    GameObject& leftWheel = scene.Make("LeftWheel", {-2, 2, 0}, &cart.transform());
    GameObject& rightWheel = scene.Make("RightWheel", {2, 2, 0}, &cart.transform());
    scene.Box(leftWheel, {1, 1, 1});
    scene.Box(rightWheel, {1, 1, 1});
    GameObject& leftPad = scene.Make("LeftPad", {-2, 0, 0});
    GameObject& rightPad = scene.Make("RightPad", {2, 0, 0});
    scene.Box(leftPad, {1, 1, 1});
    scene.Box(rightPad, {1, 1, 1});
    ContactLog& cartLog = scene.Log(cart);
    ContactLog& leftLog = scene.Log(leftWheel);
    ContactLog& rightLog = scene.Log(rightWheel);

    scene.Run(60);
    EXPECT_EQ(leftLog.Count(Contact::CollisionEnter, "LeftPad"), 1);
    EXPECT_EQ(leftLog.Count(Contact::CollisionEnter, "RightPad"), 0);
    EXPECT_EQ(rightLog.Count(Contact::CollisionEnter, "RightPad"), 1);
    EXPECT_EQ(rightLog.Count(Contact::CollisionEnter, "LeftPad"), 0);
    // The body's object hears the contacts of both child colliders, while each wheel hears just
    // its own.
    EXPECT_EQ(cartLog.Count(Contact::CollisionEnter), 2);
    for (const ContactLog::Entry& entry : cartLog.entries) {
        // Each wheel is directly above the pad of the same side, so the pad's name tells which
        // wheel thisCollider must be, for enters and stays alike.
        const char* wheel = entry.other == "LeftPad" ? "LeftWheel" : "RightWheel";
        EXPECT_EQ(entry.collision.thisCollider->gameObject().Name(), wheel);
    }
    // Resting on both pads: the wheels' bottoms at the pads' tops.
    EXPECT_NEAR(leftWheel.transform().Position().y, 1.0f, 0.02f);
    // The cart drops by the same 1 unit as its wheels, since they move as one body.
    EXPECT_NEAR(cart.transform().Position().y, 1.0f, 0.02f);
}

TEST(PhysicsCollisions, ContactsNeverTipABodyAndCodeSetRotationStays) {
    PhysicsScene scene;
    GameObject& ledge = scene.Make("Ledge", {0, 0, 0});
    scene.Box(ledge, {1, 1, 1});
    // The ledge ends at x = 0.5 and the crate begins at 0.4, so they overlap by 0.1 while the
    // crate's centre lies well past the edge. A body free to rotate would tip off.
    GameObject& crate = scene.Make("Crate", {0.9f, 2, 0});
    Rigidbody& body = scene.Body(crate, true);
    scene.Box(crate, {1, 1, 1});
    // A quarter turn leaves the crate's footprint unchanged, so the overlap with the ledge stays
    // the same.
    Quaternion yaw = Math::Euler(0, 90, 0);
    body.SetRotation(yaw);
    scene.Run(60);
    EXPECT_NEAR(Math::Angle(crate.transform().Rotation(), yaw), 0, 1e-3);
    EXPECT_NEAR(crate.transform().Position().y, 1.0f, 0.02f) << "rests on the ledge's corner without tipping";
}

TEST(PhysicsCollisions, CallbacksThatTakeThingsAwayStopFurtherDeliveries) {
    // The first component to hear of a contact takes the partner away; nothing after it may hear more.
    struct Remover : Component {
        // Must be set before the first contact, as it is called without a check.
        void (*remove)(GameObject& self, Collider& other) = nullptr;
        void OnTriggerEnter(Collider& other) override { remove(gameObject(), other); }
    };
    // Counts into the test, so the count outlives a destroyed object.
    struct Listener : Component {
        int* enters = nullptr;
        int* exits = nullptr;
        void OnTriggerEnter(Collider&) override { ++*enters; }
        void OnTriggerExit(Collider&) override { ++*exits; }
    };
    struct Case {
        const char* name;
        void (*remove)(GameObject& self, Collider& other);
    };
    // The first three cases remove the partner and the last two the receiver. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const Case cases[] = {
        {"switch the other off", [](GameObject&, Collider& other) { other.SetEnabled(false); }},
        {"deactivate the other", [](GameObject&, Collider& other) { other.gameObject().SetActive(false); }},
        {"destroy the other", [](GameObject&, Collider& other) { other.gameObject().Destroy(); }},
        {"destroy itself", [](GameObject& self, Collider&) { self.Destroy(); }},
        {"switch itself off",
         [](GameObject& self, Collider&) { self.GetComponent<Collider>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene so that they are destroyed after it; the listeners keep
        // pointers to them.
        int zoneEnters = 0, ballEnters = 0, exits = 0;
        PhysicsScene scene;
        GameObject& zone = scene.Make("Zone", {0, 0, 0});
        scene.Box(zone, {4, 4, 4}, true);
        // Components hear a contact in the order they were added, so the remover has to come
        // before the listener.
        zone.AddComponent<Remover>().remove = c.remove;
        auto& zoneListener = zone.AddComponent<Listener>();
        zoneListener.enters = &zoneEnters;
        zoneListener.exits = &exits;
        for (int i = 0; i < 3; ++i) {
            // The balls sit at x = -1, 0 and 1, inside the zone's reach of 2 and clear of each
            // other. With three pairs in one step, a zone that removes itself must also silence
            // the pairs still waiting.
            GameObject& ball = scene.Make("Ball" + std::to_string(i), {static_cast<float>(i) - 1, 0, 0});
            scene.Body(ball);
            scene.Sphere(ball, 0.25f);
            auto& listener = ball.AddComponent<Listener>();
            listener.enters = &ballEnters;
            listener.exits = &exits;
        }
        // The first step brings the enters; the further two would show any late enter or exit.
        scene.Run(3);
        // The zone was switched on first, so it is the first side of every pair and hears first.
        EXPECT_EQ(zoneEnters, 0) << "the listener sits after the remover";
        EXPECT_EQ(ballEnters, 0);
        EXPECT_EQ(exits, 0);
    }
}

TEST(PhysicsCollisions, SolidContactsEndAndBeginAgainAsEitherSideMovesOrSwitches) {
    // A ball body at rest, and another solid that is brought to touch it, parted from it and brought back.
    // The other starts far away or switched off; touching, it sits face to face with the ball.
    static const Vector3 Touching{1, 0, 0}, Away{30, 0, 0};
    struct Case {
        const char* name;
        bool body;
        Vector3 start;
        bool startsOn;
        void (*together)(GameObject& other);
        void (*part)(GameObject& other);
    };
    // Touching puts the centres 1 apart, the ball's radius of 0.5 plus the box's half width of
    // 0.5. Both positions are static, so the lambdas can use them without a capture and still
    // convert to function pointers.
    const Case cases[] = {
        {"a static moved by code", false, Away, true,
         [](GameObject& other) { other.transform().SetPosition(Touching); },
         [](GameObject& other) { other.transform().SetPosition(Away); }},
        {"a static switched", false, Touching, false,
         [](GameObject& other) { other.GetComponent<Collider>()->SetEnabled(true); },
         [](GameObject& other) { other.GetComponent<Collider>()->SetEnabled(false); }},
        {"a body moved by code", true, Away, true,
         [](GameObject& other) { other.GetComponent<Rigidbody>()->SetPosition(Touching); },
         [](GameObject& other) { other.GetComponent<Rigidbody>()->SetPosition(Away); }},
        {"a body switched", true, Touching, false, [](GameObject& other) { other.SetActive(true); },
         [](GameObject& other) { other.SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        GameObject& ball = scene.Make("Ball", {0, 0, 0});
        scene.Body(ball);
        scene.Sphere(ball, 0.5f);
        ContactLog& log = scene.Log(ball);
        GameObject& other = scene.Make("Other", c.start);
        if (c.body) scene.Body(other);
        scene.Box(other, {1, 1, 1});
        // Must match how the case switches the object back on: a body through its whole object, a
        // static through its collider.
        if (!c.startsOn)
            (c.body ? other.SetActive(false) : other.GetComponent<Collider>()->SetEnabled(false));
        scene.Run(3);
        ASSERT_EQ(log.Count(Contact::CollisionEnter), 0);

        // The second round shows that a parted pair starts afresh with a new enter.
        for (int round = 1; round <= 2; ++round) {
            c.together(other);
            scene.Run(3);
            EXPECT_EQ(log.Count(Contact::CollisionEnter, "Other"), round) << "round " << round;
            int stays = log.Count(Contact::CollisionStay, "Other");
            // Three steps together give one enter and two stays, so the totals are 2 after the
            // first round and 4 after the second.
            EXPECT_EQ(stays, 2 * round) << "round " << round;
            c.part(other);
            scene.Run(3);
            // The count taken before parting must not grow over three steps apart.
            EXPECT_EQ(log.Count(Contact::CollisionStay, "Other"), stays) << "round " << round;
        }
        EXPECT_NEAR(ball.transform().Position().x, 0, 1e-3) << "touching, never pushed";
    }
}
