/*
 * Exercises the ray query helpers of Harvest::RayExtentions against a small physics scene with
 * known geometry, so that expected hits and points can be worked out by hand. The fixture builds a
 * camera, a ground and a plant; tests add boxes or move the camera, run a step so that physics and
 * input catch up, then query and compare. The queries cover the pointer ray, a ray towards a
 * target object, the camera's own viewing direction and intersections with planes. Tags, layer
 * masks, reach and a missing camera are varied to pin down what counts as a miss, which shows up
 * as a false flag, a null pointer, an empty list or a zero vector.
 */
#include "Scripts/Helpers/Extensions/RayExtentions.h"

#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Support/GameFixture.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Platform;
namespace RE = Harvest::RayExtentions;

namespace {

// Compares each coordinate separately, so a failure tells which axis is off. Failures are reported
// at these lines rather than at the caller's, which is why the table loops set a SCOPED_TRACE
// first.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A component type to look up on hit objects.
struct Marker : Component {};

// Screen points of the 540 × 960 screen.
constexpr Vector2 Centre{270, 480};
constexpr Vector2 TopEdge{270, 960};
constexpr Vector2 RightEdge{540, 480};
// The pointer ray meets height 0 at about (6.50, 0, 11.55) here, while the ground reaches only 5
// from the origin on either axis.
constexpr Vector2 TopRightCorner{540, 960};
// 405 is midway between the centre (270) and the right edge (540), so the ray lands at x =
// GroundRight / 2, about 3.25. That is clear of the plant, which ends at 0.5, and still on the
// ground, which ends at 5.
constexpr Vector2 OverGround{405, 480};

// With the camera 20 above the ground looking straight down (60° vertical field of view), the ground
// under the screen's top edge lies 20 · tan 30° ahead and under its right edge 20 · tan 30° · 540/960
// to the right.
const float GroundAhead = 20 * std::tan(30 * Math::Deg2Rad);
// About 11.547 · 0.5625 = 6.495. It is computed from GroundAhead at start-up, so it must stay
// defined after it.
const float GroundRight = GroundAhead * 540.f / 960.f;

// A camera tagged "MainCamera" 20 above the origin looking straight down (its up is world +z), over a
// 10 × 10 ground whose top is at height 0 and a unit wheat block standing at the origin. The ground
// ends before the screen's top right corner, so the pointer there points at nothing.
class RayExtentionsTest : public GameFixture {
protected:
    // The order matters: the screen size fixes the aspect ratio behind the expected points, and
    // the closing PointAt runs the step that makes the camera and colliders ready, so a test may
    // query at once. Box positions are centres: the ground at -0.5 with height 1 has its top at 0,
    // and the plant at 0.5 has its top at 1.
    RayExtentionsTest() {
        Screen::SetSize(540, 960);
        GameObject& eye = engine->CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().SetPosition({0, 20, 0});
        eye.transform().SetEulerAngles({90, 0, 0});
        camera = &eye.AddComponent<Camera>();
        ground = &Box("Ground", {0, -0.5f, 0}, {10, 1, 10}, "Ground", "Ground");
        plant = &Box("Wheat", {0, 0.5f, 0}, {1, 1, 1}, "PlantBlock", "Plant");
        plant->AddComponent<Marker>();
        // The callback captures this and writes to log, so the subscription must not outlive the
        // fixture; the destructor ends it with the stored id.
        logId = Log::Subscribe(
            [this](const std::string& message, const std::string&, LogType) { log.push_back(message); });
        PointAt(Centre);
    }
    ~RayExtentionsTest() override { Log::Unsubscribe(logId); }

    // Places a box by its centre and sizes the collider itself, leaving the transform's scale
    // alone. The layer is given by name and turned into its number by GameLayers::Of. Call PointAt
    // or Step before querying, because a new collider counts only after a fixed step.
    GameObject& Box(const std::string& name, Vector3 position, Vector3 size, const std::string& tag,
                    const std::string& layer) {
        GameObject& box = engine->CreateObject(name);
        box.transform().SetPosition(position);
        box.SetTag(tag);
        box.SetLayer(Harvest::GameLayers::Of(layer));
        box.AddComponent<BoxCollider>().SetSize(size);
        return box;
    }
    /// Moves the pointer and runs one frame with one fixed step, so input and new colliders count.
    void PointAt(Vector2 screenPoint) {
        // The move comes before the step so that the frame run next already sees the new pointer
        // position.
        Pointer().MoveTo(screenPoint);
        Step(1, 0.02f);
    }

    // Fills the helpers' leading ray parameter. The results expected here follow from the camera,
    // the pointer and the target alone, so a default value does for every call.
    const Harvest::Ray unused{};
    Camera* camera = nullptr;
    GameObject* ground = nullptr;
    GameObject* plant = nullptr;
    std::vector<std::string> log;
    int logId = 0;
};

TEST_F(RayExtentionsTest, GetRayHitInfoFiltersTheNearestPointerHitByTagAndMask) {
    struct Case {
        const char* name;
        Vector2 pointer;
        const char* tag;
        std::uint32_t mask;
        GameObject* expected;
        Vector3 point;
    };
    const std::uint32_t all = RE::DefaultLayerMask();
    // The tag is tested on the nearest hit only: "Ground" over the plant is a miss, not a search
    // further down. A mask works earlier, in the cast itself, so leaving out the plant's layer
    // lets the ray go on to the ground. That hit lies at (0, 0, 0), the same point a miss gives,
    // so only isHit and go tell the two apart.
    const std::vector<Case> cases{
        {"empty tag takes the plant", Centre, "", all, plant, {0, 1, 0}},
        {"matching tag", Centre, "PlantBlock", all, plant, {0, 1, 0}},
        {"empty tag takes the ground", OverGround, "", all, ground, {GroundRight / 2, 0, 0}},
        {"enemy tag over the plant", Centre, "Enemy", all, nullptr, {0, 0, 0}},
        {"the plant hides the ground", Centre, "Ground", all, nullptr, {0, 0, 0}},
        {"mask leaves the plant out", Centre, "", Harvest::GameLayers::Mask({"Ground"}), ground, {0, 0, 0}},
        {"nothing under the pointer", TopRightCorner, "", all, nullptr, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointAt(c.pointer);
        RE::HitInfo info = RE::GetRayHitInfo(unused, c.tag, c.mask);
        EXPECT_EQ(info.isHit, c.expected != nullptr);
        EXPECT_TRUE(info.go == c.expected);
        ExpectNear(info.hitPoint, c.point);
    }
    // The last case left the pointer on the empty corner, so it has to return to the plant before
    // the calls with defaulted arguments are checked.
    PointAt(Centre);
    EXPECT_TRUE(RE::GetRayHitInfo(unused).go == plant);
    EXPECT_TRUE(RE::GetRayHitInfo(unused, "PlantBlock").go == plant);
    EXPECT_FALSE(RE::GetRayHitInfo(unused, "Enemy").isHit);
}

TEST_F(RayExtentionsTest, HitInfoForgetsAnObjectDestroyedAfterTheQuery) {
    RE::HitInfo info = RE::GetRayHitInfo(unused);
    ASSERT_TRUE(info.go == plant);
    plant->Destroy();
    // Lets the destruction take effect before the handle is read. Afterwards isHit still holds the
    // old answer while go yields null, so code that keeps a HitInfo across frames must check go
    // and not rely on isHit.
    Step();
    EXPECT_TRUE(info.isHit);
    EXPECT_EQ(info.go.Get(), nullptr);
}

TEST_F(RayExtentionsTest, DefaultMaskLeavesOutOnlyIgnoreRaycast) {
    GameObject& ignored = Box("Ignored", {0, 5, 0}, {1, 1, 1}, "PlantBlock", "Ignore Raycast");
    GameObject& player = Box("Shield", {0, 10, 0}, {1, 1, 1}, "Player", "Player");
    // From the camera downwards the ray now passes the shield at 10, the ignored box at 5 and the
    // plant at 0.5. The shield comes first under the default mask; once it is inactive, the plant
    // is found through the ignored box, which only the AllLayers mask brings back.
    PointAt(Centre);
    EXPECT_TRUE(RE::GetRayHitInfo(unused).go == &player);
    // No step follows, so this also requires that deactivation removes the collider from queries
    // at once.
    player.SetActive(false);
    EXPECT_TRUE(RE::GetRayHitInfo(unused).go == plant);
    EXPECT_TRUE(RE::GetRayHitInfo(unused, "", Physics::AllLayers).go == &ignored);
    EXPECT_TRUE(RE::GetObjectWithMouseRay<BoxCollider>(unused, "PlantBlock") ==
                plant->GetComponent<BoxCollider>());
    // The target only gives the direction. The ray aims at the ground's centre, but the plant
    // stands in the way and is what gets reported.
    EXPECT_TRUE(RE::GetRayInfoToObject(unused, ground->transform()).go == plant);
}

TEST_F(RayExtentionsTest, RayToObjectReportsWhateverLiesFirstOnTheWayToTheTarget) {
    GameObject& target = Box("Target", {5, 0.5f, 5}, {1, 1, 1}, "Enemy", "Enemy");
    target.AddComponent<Marker>();
    // The pointer rests on the plant, yet the queries below must find the target: their ray runs
    // from the camera to the target's position, whatever the pointer does.
    PointAt(Centre);
    RE::HitInfo clear = RE::GetRayInfoToObject(unused, target.transform());
    EXPECT_TRUE(clear.isHit);
    EXPECT_TRUE(clear.go == &target);
    EXPECT_EQ(RE::GetObjectWithRayToObject<Marker>(unused, "Enemy", target.transform()),
              target.GetComponent<Marker>());

    // A crate halfway along the line from the camera to the target.
    GameObject& crate = Box("Crate", {2.5f, 10.25f, 2.5f}, {2, 2, 2}, "Untagged", "Default");
    // The crate must be known to physics before the table is built, since its queries run while
    // the vector is initialised and not in the loop.
    Step(1, 0.02f);
    struct Case {
        const char* name;
        RE::HitInfo info;
        GameObject* expected;
    };
    const Transform& to = target.transform();
    // Without a tag, or with an empty one, the blocking crate is accepted. Asking for the target's
    // tag gives a miss, because the nearest hit is the crate and nothing behind it is tried. Only
    // a mask without the crate's layer lets the ray through to the target.
    const std::vector<Case> cases{
        {"no tag", RE::GetRayInfoToObject(unused, to), &crate},
        {"empty tag", RE::GetRayInfoToObject(unused, "", to), &crate},
        {"crate's tag", RE::GetRayInfoToObject(unused, "Untagged", to), &crate},
        {"target's tag, crate in the way", RE::GetRayInfoToObject(unused, "Enemy", to), nullptr},
        {"mask without the crate", RE::GetRayInfoToObject(unused, to, Harvest::GameLayers::Mask({"Enemy"})),
         &target},
        {"tag and mask", RE::GetRayInfoToObject(unused, "Enemy", to, Harvest::GameLayers::Mask({"Enemy"})),
         &target},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.info.isHit, c.expected != nullptr);
        EXPECT_TRUE(c.info.go == c.expected);
    }
    // The crate's top face, where the line from (0, 20, 0) to (5, 0.5, 5) first meets it.
    const float along = (20 - 11.25f) / 19.5f;
    // The line drops 19.5 in all and 8.75 of that down to the crate's top, so along is about 0.449
    // and the point about (2.24, 11.25, 2.24). This is inside the top face, which spans 1.5 to 3.5
    // on both axes.
    ExpectNear(RE::GetRayHitPointToObject(unused, "Untagged", to), {5 * along, 11.25f, 5 * along});
    ExpectNear(RE::GetRayHitPointToObject(unused, "Enemy", to), {0, 0, 0});
    EXPECT_EQ(RE::GetObjectWithRayToObject<Marker>(unused, "Enemy", to), nullptr);
    EXPECT_EQ(RE::GetObjectWithRayToObject<Marker>(unused, "Enemy", to, Harvest::GameLayers::Mask({"Enemy"})),
              target.GetComponent<Marker>());
}

TEST_F(RayExtentionsTest, ComponentQueriesRequireTheTagAndReturnTheRequestedComponent) {
    EXPECT_EQ(RE::GetObjectWithMouseRay<Marker>(unused, "PlantBlock"), plant->GetComponent<Marker>());
    // An empty tag is no wildcard here, unlike in GetRayHitInfo: the component queries compare it
    // literally, and no object has an empty tag.
    EXPECT_EQ(RE::GetObjectWithMouseRay<Marker>(unused, ""), nullptr);
    // The plant is hit and its tag matches, but it has no Camera, so the result is null just as
    // for a miss.
    EXPECT_EQ(RE::GetObjectWithMouseRay<Camera>(unused, "PlantBlock"), nullptr);
    EXPECT_EQ(RE::GetObjectWithMouseRay<Marker>(unused, "PlantBlock", Harvest::GameLayers::Mask({"Ground"})),
              nullptr);
    EXPECT_EQ(RE::GetObjectWithMouseRay<BoxCollider>(unused, "Ground", Harvest::GameLayers::Mask({"Ground"})),
              ground->GetComponent<BoxCollider>());

    // A stack above the wheat: a plant with a Marker, a plant without one, and an enemy on top.
    GameObject& upper = Box("Upper", {0, 5, 0}, {1, 1, 1}, "PlantBlock", "Plant");
    upper.AddComponent<Marker>();
    Box("Bare", {0, 10, 0}, {1, 1, 1}, "PlantBlock", "Plant");
    Box("Enemy", {0, 15, 0}, {1, 1, 1}, "Enemy", "Enemy").AddComponent<Marker>();
    PointAt(Centre);
    // Starts with four nulls to show that the query replaces the list's contents rather than
    // appending or filling slots.
    std::vector<Marker*> found{nullptr, nullptr, nullptr, nullptr};
    // Unlike the single-object query, this one looks past non-matching hits: the enemy fails the
    // tag, the bare box has no Marker, and the other two are returned nearest first, upper before
    // plant.
    EXPECT_EQ(RE::GetObjectsWithMouseRay<Marker>(unused, "PlantBlock", found), 2);
    EXPECT_EQ(found, (std::vector<Marker*>{upper.GetComponent<Marker>(), plant->GetComponent<Marker>()}));
    // The ground is still hit under this mask but has the wrong tag. The list must come back
    // empty, not with the two entries of the previous call.
    EXPECT_EQ(RE::GetObjectsWithMouseRay<Marker>(unused, "PlantBlock", Harvest::GameLayers::Mask({"Ground"}),
                                                 found),
              0);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(RE::GetObjectsWithRayToObject<Marker>(unused, "PlantBlock", ground->transform(), found), 2);
    EXPECT_EQ(found, (std::vector<Marker*>{upper.GetComponent<Marker>(), plant->GetComponent<Marker>()}));
    EXPECT_EQ(RE::GetObjectsWithRayToObject<Marker>(unused, "Enemy", ground->transform(),
                                                    Harvest::GameLayers::Mask({"Enemy"}), found),
              1);

    // Lifted to 110, the camera's all-hits reach of 100 ends inside the stack, above the marked plants.
    camera->transform().SetPosition({0, 110, 0});
    // The reach now ends at height 10. The enemy's top at 15.5 is 94.5 away and the bare box's at
    // 10.5 is 99.5 away, while the upper plant's at 5.5 would need 104.5.
    Step(1, 0.02f);
    EXPECT_EQ(RE::GetObjectsWithMouseRay<Marker>(unused, "PlantBlock", found), 0);
    EXPECT_EQ(RE::GetObjectsWithMouseRay<Marker>(unused, "Enemy", found), 1);
    // The nearest hit is the enemy, so asking for a plant fails on the tag.
    EXPECT_EQ(RE::GetObjectWithMouseRay<Marker>(unused, "PlantBlock"), nullptr);
    EXPECT_EQ(RE::GetObjectWithMouseRay<Marker>(unused, "Enemy"), found.front());
}

// Boxes straight below a camera that stands alone high above them, one per distance.
TEST_F(RayExtentionsTest, MouseOverReachesHundredUnitsAndHitPointAThousand) {
    // The ground and plant would otherwise be hit before the boxes placed further down.
    ground->Destroy();
    plant->Destroy();
    Step();
    struct Case {
        float distance;
        bool over;
        bool hitPoint;
    };
    // The distances lie on both sides of the two limits: 99 and 150 around the mouse-over reach of
    // 100, 990 and 1010 around the hit point reach of 1000. At 150 the mouse is not over the box
    // although a hit point is still returned.
    const std::vector<Case> cases{
        {50, true, true}, {99, true, true}, {150, false, true}, {990, false, true}, {1010, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // The box's top face lies `distance` below the camera.
        GameObject& box = Box("Box", {0, 20 - c.distance - 0.5f, 0}, {1, 1, 1}, "Enemy", "Enemy");
        PointAt(Centre);
        EXPECT_EQ(RE::IsMouseOverObject(unused, ""), c.over);
        EXPECT_EQ(RE::IsMouseOverObject(unused, &box), c.over);
        Vector3 expected = c.hitPoint ? Vector3{0, 20 - c.distance, 0} : Vector3{0};
        ExpectNear(RE::GetRayHitPoint(unused, ""), expected);
        ExpectNear(RE::GetRayHitPoint(unused, &box), expected);
        // Each box must be gone before the next, more distant one is placed, or it would block the
        // ray.
        box.Destroy();
        Step();
    }
}

TEST_F(RayExtentionsTest, MouseOverAndHitPointFilterByTagAndObject) {
    // Shares the plant's tag but stands away from the pointer, so the "another object" case can
    // fail only by comparing the object itself.
    GameObject& other = Box("Other", {3, 0.5f, 3}, {1, 1, 1}, "PlantBlock", "Plant");
    PointAt(Centre);
    const Camera* main = camera;
    struct Case {
        const char* name;
        bool over;
        Vector3 point;
        bool expected;
    };
    // All queries run here, with the pointer at the centre. A null object matches nothing, whereas
    // an empty tag matches whatever is hit; its cast gives the null the object type, so the object
    // overloads are the ones called. When a tag and an object are both given, both must match.
    const std::vector<Case> cases{
        {"empty tag", RE::IsMouseOverObject(unused, ""), RE::GetRayHitPoint(unused, ""), true},
        {"matching tag", RE::IsMouseOverObject(unused, "PlantBlock"),
         RE::GetRayHitPoint(unused, "PlantBlock"), true},
        {"other tag", RE::IsMouseOverObject(unused, "Enemy"), RE::GetRayHitPoint(unused, "Enemy"), false},
        {"the object", RE::IsMouseOverObject(unused, plant), RE::GetRayHitPoint(unused, plant), true},
        {"another object", RE::IsMouseOverObject(unused, &other), RE::GetRayHitPoint(unused, &other), false},
        {"null object", RE::IsMouseOverObject(unused, static_cast<GameObject*>(nullptr)),
         RE::GetRayHitPoint(unused, static_cast<GameObject*>(nullptr)), false},
        {"tag and object", RE::IsMouseOverObject(unused, "PlantBlock", plant),
         RE::GetRayHitPoint(unused, "PlantBlock", plant), true},
        {"object, wrong tag", RE::IsMouseOverObject(unused, "Enemy", plant),
         RE::GetRayHitPoint(unused, "Enemy", plant), false},
        {"tag and camera", RE::IsMouseOverObject(unused, "", main), RE::GetRayHitPoint(unused, "", main),
         true},
        {"object and camera", RE::IsMouseOverObject(unused, plant, main),
         RE::GetRayHitPoint(unused, plant, main), true},
        {"all four", RE::IsMouseOverObject(unused, "PlantBlock", plant, main),
         RE::GetRayHitPoint(unused, "PlantBlock", plant, main), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.over, c.expected);
        ExpectNear(c.point, c.expected ? Vector3{0, 1, 0} : Vector3{0});
    }
}

TEST_F(RayExtentionsTest, HitPointFollowsTheGivenCameraAndMouseOverIgnoresIt) {
    // A second, untagged camera beside the plant looking along +x at it; the pointer is off the plant.
    GameObject& side = engine->CreateObject("Side Camera");
    side.transform().SetPosition({-10, 0.5f, 0});
    side.transform().SetEulerAngles({0, 90, 0});
    const Camera& sideCamera = side.AddComponent<Camera>();
    // Separates two rays that coincide while the pointer is centred. GetRayHitPoint goes along the
    // camera's forward direction, IsMouseOverObject through the pointer.
    PointAt(OverGround);
    // The side camera has no tag and must not have taken over as the main one, or the calls
    // without a camera would prove nothing.
    ASSERT_EQ(Camera::Main(), camera);
    // A ray through the pointer would be about 1.54 to the side after 9.5 units and miss the
    // plant, which is 0.5 wide on either side. The expected point at z = 0 is where the camera's
    // forward ray meets the plant's near face.
    ExpectNear(RE::GetRayHitPoint(unused, "PlantBlock", &sideCamera), {-0.5f, 0.5f, 0});
    ExpectNear(RE::GetRayHitPoint(unused, plant, &sideCamera), {-0.5f, 0.5f, 0});
    // The main camera's forward ray still goes straight down onto the plant's top, although the
    // pointer is over the ground at x = 3.25.
    ExpectNear(RE::GetRayHitPoint(unused, "PlantBlock"), {0, 1, 0});
    // The side camera makes no difference: the answer comes from the main camera's pointer ray,
    // which meets the ground and not the plant.
    EXPECT_FALSE(RE::IsMouseOverObject(unused, plant, &sideCamera));
    EXPECT_TRUE(RE::IsMouseOverObject(unused, ground, &sideCamera));
}

TEST_F(RayExtentionsTest, PlaneYUnderThePointerIsTheGroundPoint) {
    struct Case {
        Vector2 pointer;
        Vector3 expected;
    };
    // These are pure plane intersections without colliders, so the corners beyond the ground's
    // edge give points too.
    const std::vector<Case> cases{{Centre, {0, 0, 0}},
                                  {TopEdge, {0, 0, GroundAhead}},
                                  {RightEdge, {GroundRight, 0, 0}},
                                  {TopRightCorner, {GroundRight, 0, GroundAhead}},
                                  {{0, 0}, {-GroundRight, 0, -GroundAhead}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << ", " << c.pointer.y);
        PointAt(c.pointer);
        ExpectNear(RE::GetWorldPositionOnPlaneY(unused, 0), c.expected);
        // The ground object's centre is 0.5 lower, 20.5 below the camera.
        ExpectNear(RE::GetWorldPositionOnPlaneY(unused, ground->transform()),
                   c.expected * (20.5f / 20) + Vector3{0, -0.5f, 0});
    }
    // A plane above the camera lies behind it: the point is on the ray's backward extension.
    PointAt(TopEdge);
    // Towards the top edge the ray falls 20 while going GroundAhead forward. Rising 10 to the
    // plane at 30 is therefore -0.5 of that stretch, which puts the point at z of about -5.77.
    ExpectNear(RE::GetWorldPositionOnPlaneY(unused, 30), {0, 30, -GroundAhead / 2});
}

TEST_F(RayExtentionsTest, PointerRayParallelToThePlaneYieldsTheCameraPosition) {
    // Straight down, the pointer ray runs inside every vertical plane.
    PointAt(Centre);
    Transform& marker = engine->CreateObject("Marker").transform();
    marker.SetPosition({4, -3, 7});
    // The ray stays at x = 0 and never reaches x = 4, so the helper returns the ray's start. That
    // differs from the zero vector given when there is no main camera.
    ExpectNear(RE::GetWorldPositionOnPlaneX(unused, 4), {0, 20, 0});
    ExpectNear(RE::GetWorldPositionOnPlaneX(unused, marker), {0, 20, 0});
    ExpectNear(RE::GetWorldPositionOnPlaneZ(unused, 7), {0, 20, 0});
    ExpectNear(RE::GetWorldPositionOnPlaneZ(unused, marker), {0, 20, 0});
    // Looking down, the camera's up is world +z: its local y plane is vertical too.
    ExpectNear(RE::GetWorlPositionOnYLocal(unused, marker), {0, 20, 0});
}

// Each plane helper's answer lies on the pointer ray and on the plane it names, for a camera turned
// away from every world axis.
TEST_F(RayExtentionsTest, EveryPlaneHelperMeetsItsPlaneOnThePointerRay) {
    camera->transform().SetPosition({2, 12, -6});
    camera->transform().SetEulerAngles({35, 25, 10});
    Transform& t = engine->CreateObject("Target").transform();
    t.SetPosition({-3, 1.5f, 4});
    // The helpers read the pointer themselves, so it must be at the same screen point as the
    // reference ray built next.
    PointAt({400, 300});
    const Platform::Ray ray = camera->ScreenPointToRay({400, 300});
    const Vector3 c = camera->transform().Position();
    const Transform& eye = camera->transform();
    struct Case {
        const char* name;
        Vector3 result;
        Vector3 planePoint;
        Vector3 normal;
    };
    // Each plane passes through a point that takes one coordinate from the argument and the other
    // two from the camera's position. The local variants keep that point but use the camera's own
    // axis as the normal, so with this turned camera their plane need not contain the target.
    const std::vector<Case> cases{
        {"X", RE::GetWorldPositionOnPlaneX(unused, 4.f), {4, c.y, c.z}, Math::Right},
        {"X of t", RE::GetWorldPositionOnPlaneX(unused, t), {-3, c.y, c.z}, Math::Right},
        {"Y", RE::GetWorldPositionOnPlaneY(unused, -2.f), {c.x, -2, c.z}, Math::Up},
        {"Y of t", RE::GetWorldPositionOnPlaneY(unused, t), {c.x, 1.5f, c.z}, Math::Up},
        {"Z", RE::GetWorldPositionOnPlaneZ(unused, 9.f), {c.x, c.y, 9}, Math::Forward},
        {"Z of t", RE::GetWorldPositionOnPlaneZ(unused, t), {c.x, c.y, 4}, Math::Forward},
        {"X local", RE::GetWorlPositionOnXLocal(unused, t), {-3, c.y, c.z}, eye.Right()},
        {"Y local", RE::GetWorlPositionOnYLocal(unused, t), {c.x, 1.5f, c.z}, eye.Up()},
        {"Z local", RE::GetWorlPositionOnZLocal(unused, t), {c.x, c.y, 4}, eye.Forward()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_NEAR(glm::dot(k.result - k.planePoint, k.normal), 0, 1e-3f);
        // The cross product vanishes only when the result lies on the line of the pointer ray, on
        // either side of the camera.
        EXPECT_NEAR(glm::length(glm::cross(k.result - ray.origin, ray.direction)), 0, 1e-3f);
        // The camera's position is on that line as well, so this rules out the value returned for
        // a parallel ray.
        EXPECT_GT(glm::length(k.result - ray.origin), 0.1f);
    }
}

// A hit's line ends with the returned point in the platform's text form ("-0.00" included), so the
// table gives the line up to that point.
TEST_F(RayExtentionsTest, HitPointOfMouseLogsOneLinePerCall) {
    struct Case {
        const char* name;
        Vector2 pointer;
        const char* tag;
        Vector3 point;
        std::string line;
        bool endsWithPoint;
    };
    // An empty tag is compared literally here and gives a mismatch, so this helper differs from
    // GetRayHitPoint, where it accepts whatever is hit.
    const std::vector<Case> cases{
        {"nothing hit", TopRightCorner, "PlantBlock", {0, 0, 0}, "No Hit Collision 2", false},
        {"tag not matched", Centre, "Enemy", {0, 0, 0}, "Tag Not Matched", false},
        {"empty tag is required too", Centre, "", {0, 0, 0}, "Tag Not Matched", false},
        {"tag matched", Centre, "PlantBlock", {0, 1, 0}, "HIT FOUND :Wheat ====> ", true},
        {"ground", OverGround, "Ground", {GroundRight / 2, 0, 0}, "HIT FOUND :Ground ====> ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointAt(c.pointer);
        // Cleared after the pointer move, so that messages from the frame it runs are not counted.
        // Comparing the whole list below then proves that the call logged exactly one line.
        log.clear();
        Vector3 point = RE::GetRayHitPointOfMouse(unused, c.tag);
        ExpectNear(point, c.point);
        EXPECT_EQ(log, std::vector<std::string>{c.line + (c.endsWithPoint ? Math::ToString(point) : "")});
    }
    PointAt(OverGround);
    log.clear();
    RE::GetRayHitPointOfMouse(unused, "Ground");
    // Checks the text form against a literal, as the table builds its expectation with
    // Math::ToString. GroundRight / 2 is about 3.248 and prints as 3.25. The 34 characters stop
    // within the second coordinate, which leaves out the third and its possible minus sign.
    EXPECT_EQ(log.at(0).substr(0, 34), "HIT FOUND :Ground ====> (3.25, 0.0");
}

TEST_F(RayExtentionsTest, WithoutAMainCameraQueriesMissAndOnlyTheMaskedObjectQueryLogs) {
    camera->SetEnabled(false);
    // Runs a frame with the camera disabled; the assertion then makes sure there really is no main
    // camera before the misses are checked.
    Step(1, 0.02f);
    ASSERT_EQ(Camera::Main(), nullptr);
    log.clear();
    RE::HitInfo info = RE::GetRayHitInfo(unused);
    EXPECT_FALSE(info.isHit);
    EXPECT_FALSE(RE::GetRayInfoToObject(unused, plant->transform()).isHit);
    EXPECT_FALSE(RE::IsMouseOverObject(unused, ""));
    ExpectNear(RE::GetRayHitPoint(unused, ""), {0, 0, 0});
    ExpectNear(RE::GetRayHitPointToObject(unused, "PlantBlock", plant->transform()), {0, 0, 0});
    ExpectNear(RE::GetWorldPositionOnPlaneY(unused, 0), {0, 0, 0});
    // Starts with one entry to show that the list is emptied even when no ray can be cast.
    std::vector<Marker*> found{nullptr};
    EXPECT_EQ(RE::GetObjectsWithMouseRay<Marker>(unused, "PlantBlock", found), 0);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(RE::GetObjectWithMouseRay<Marker>(unused, "PlantBlock"), nullptr);
    // None of the calls so far may log, including the component query without a mask. The same
    // query with an explicit mask logs one line, even when that mask is the default one.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(RE::GetObjectWithMouseRay<Marker>(unused, "PlantBlock", RE::DefaultLayerMask()), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"ITS NULL"});
    log.clear();
    ExpectNear(RE::GetRayHitPointOfMouse(unused, "PlantBlock"), {0, 0, 0});
    EXPECT_EQ(log, std::vector<std::string>{"No Hit Collision 2"});
    // A camera given explicitly still casts; a null one stands for the missing main camera.
    ExpectNear(RE::GetRayHitPoint(unused, "", static_cast<const Camera*>(camera)), {0, 1, 0});
    ExpectNear(RE::GetRayHitPoint(unused, "", static_cast<const Camera*>(nullptr)), {0, 0, 0});
}

} // namespace
