/*
 * Checks vector helpers for angles, rounding, swapping single components, dropping to two
 * dimensions and measuring against a line. Most tests compare one call with a hand-worked value;
 * the tables hold the awkward inputs, such as zero vectors, halves and values beyond the int
 * range. An engine is created only where a component is taken from a transform.
 */
#include "Scripts/Helpers/Extensions/VectorExtentions.h"

#include "Platform/Core/Core.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace Platform;
using namespace Harvest;
namespace VE = Harvest::VectorExtentions;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

// Angles are in degrees from +x and don't stay within one usual range: straight down is 270, but
// (1, −1), slightly further round, is −45 and not 315. A zero vector gives 180.
TEST(VectorExtentions, ToAngleCoversEachQuadrantAndTheZeroVector) {
    struct Case {
        Vector2 v;
        float degrees;
    };
    const std::vector<Case> cases{
        {{1, 0}, 0},    {{0, 1}, 90},      {{-1, 0}, 180},  {{0, -1}, 270},
        {{1, -1}, -45}, {{-1, 1}, 135},    {{-1, -1}, 225}, {{3, 4}, 53.130102f},
        {{0, 0}, 180},  {{1e-6f, 0}, 180}, // too short to normalise: same as zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.v.x << ", " << c.v.y << ")");
        EXPECT_NEAR(VE::ToAngle(c.v), c.degrees, 1e-3f);
    }
}

TEST(VectorExtentions, AngleToIsTheUnwrappedDifference) {
    EXPECT_NEAR(VE::AngleTo({1, 0}, {0, 1}), 90, 1e-3f);
    // From 270 down to -45: not wrapped into a short turn.
    EXPECT_NEAR(VE::AngleTo({0, -1}, {1, -1}), -315, 1e-3f);
}

TEST(VectorExtentions, RotateTurnsCounterClockwise) {
    Vector2 quarter = VE::Rotate({1, 0}, 90);
    EXPECT_NEAR(quarter.x, 0, 1e-6f);
    EXPECT_NEAR(quarter.y, 1, 1e-6f);
    Vector2 back = VE::Rotate({2, 3}, -180);
    EXPECT_NEAR(back.x, -2, 1e-5f);
    EXPECT_NEAR(back.y, -3, 1e-5f);
}

// Rounding sends 2.5 to 2 but 3.5 to 4, since halves go to the even neighbour, and flooring goes
// downwards for negatives too, so −2.5 becomes −3. Leaving out the flag means flooring.
TEST(VectorExtentions, ToIntRoundsHalvesToEvenOrFloors) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 v;
        Vector3Int rounded;
        Vector3Int floored;
    };
    const std::vector<Case> cases{
        {{2.5f, -2.5f, 3.5f}, {2, -2, 4}, {2, -3, 3}},
        {{0.5f, -0.5f, 1.5f}, {0, 0, 2}, {0, -1, 1}},
        {{2.4f, 2.6f, -2.6f}, {2, 3, -3}, {2, 2, -3}},
        // Beyond the int range (or not a number) the conversion saturates instead of being undefined.
        {{1e10f, -1e10f, nan}, {max, min, 0}, {max, min, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Math::ToString(c.v));
        EXPECT_EQ(VE::ToInt(c.v, true), c.rounded);
        EXPECT_EQ(VE::ToInt(c.v, false), c.floored);
        EXPECT_EQ(VE::ToInt(c.v), c.floored);
    }
}

TEST(VectorExtentions, WithFormsReplaceOnlyTheirComponent) {
    Engine engine;
    Transform& t = engine.CreateObject("source").transform();
    t.SetPosition({7, 8, 9});
    const Vector3 v{1, 2, 3};
    const Vector3 other{10, 20, 30};

    EXPECT_EQ(VE::WithX(v, 5.f), Vector3(5, 2, 3));
    EXPECT_EQ(VE::WithX(v, other), Vector3(10, 2, 3));
    // The transform forms read the object's position, here (7, 8, 9).
    EXPECT_EQ(VE::WithX(v, t), Vector3(7, 2, 3));
    EXPECT_EQ(VE::WithY(v, 5.f), Vector3(1, 5, 3));
    EXPECT_EQ(VE::WithY(v, other), Vector3(1, 20, 3));
    EXPECT_EQ(VE::WithY(v, t), Vector3(1, 8, 3));
    EXPECT_EQ(VE::WithZ(v, 5.f), Vector3(1, 2, 5));
    EXPECT_EQ(VE::WithZ(v, other), Vector3(1, 2, 30));
    EXPECT_EQ(VE::WithZ(v, t), Vector3(1, 2, 9));

    // An omitted or empty component keeps the original value, so a call with no replacements
    // returns the vector unchanged.
    EXPECT_EQ(VE::With(v), v);
    EXPECT_EQ(VE::With(v, std::nullopt, 5.f), Vector3(1, 5, 3));
    EXPECT_EQ(VE::With(v, 4.f, std::nullopt, 6.f), Vector3(4, 2, 6));
}

TEST(VectorExtentions, ProjectionsKeepTheirComponentsInOrder) {
    const Vector3 v{1, -2, 3};
    EXPECT_EQ(VE::XY(v), Vector2(1, -2));
    EXPECT_EQ(VE::XZ(v), Vector2(1, 3));
    EXPECT_EQ(VE::YZ(v), Vector2(-2, 3));
    EXPECT_EQ(VE::X0Z(v), Vector3(1, 0, 3));
    EXPECT_EQ(VE::XY0(v), Vector3(1, -2, 0));
    EXPECT_EQ(VE::XY0(Vector2(4, 5)), Vector3(4, 5, 0));
    // The second component moves to z, which lays a flat map position on the ground; XY0 keeps it
    // upright.
    EXPECT_EQ(VE::X0Y(Vector2(4, 5)), Vector3(4, 0, 5));
    EXPECT_EQ(VE::Abs(v), Vector3(1, 2, 3));
    EXPECT_EQ(VE::Abs(Vector2(-4, 5)), Vector2(4, 5));
}

// The result is the length of the cross product of the offset and the direction. The offset (3, 3,
// 0) gives 3 with (1, 0, 0) and 6 with (2, 0, 0), so callers who want a true distance must pass a
// unit direction.
TEST(VectorExtentions, DistanceToLineScalesWithTheDirectionLength) {
    const Vector3 point{4, 3, 0};
    const Vector3 origin{1, 0, 0};
    EXPECT_FLOAT_EQ(VE::DistanceToLine(point, origin, {1, 0, 0}), 3);
    EXPECT_FLOAT_EQ(VE::DistanceToLine(point, origin, {2, 0, 0}), 6);
    EXPECT_FLOAT_EQ(VE::DistanceToLine(point, Ray{origin, {2, 0, 0}}), 6);
}

TEST(VectorExtentions, NearestPointOnLineNormalisesTheDirection) {
    const Vector3 point{5, 3, -1};
    const Vector3 origin{1, 0, 0};
    // The offset (4, 3, −1) projected on the unit direction (1, 0, 0) is 4, which leads from the
    // origin to x = 5. Without normalising, the factor 2 would count twice and overshoot.
    ExpectNear(VE::NearestPointOnLine(point, origin, {2, 0, 0}), {5, 0, 0});
    // The projection on (0, −1, 0) is −3, so the answer lies behind the ray's origin: the ray is
    // treated as a line without ends.
    ExpectNear(VE::NearestPointOnLine(point, Ray{origin, {0, -3, 0}}), {1, 3, 0});
    // A zero direction has no line to project on: the origin is the answer.
    ExpectNear(VE::NearestPointOnLine(point, origin, {0, 0, 0}), origin);
}
