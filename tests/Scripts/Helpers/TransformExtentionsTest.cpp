/*
 * Checks the helpers that blend positions, sample Bézier curves, place a point around an object
 * and turn an object gradually towards a target. Expected values are worked out by hand or taken
 * from the plain vector overload, which then serves as the reference for the overloads that take
 * transforms. The fixture places objects through an engine, and the turning tests must run a frame
 * first, since the turn is scaled by that frame's duration.
 */
#include "Scripts/Helpers/Extensions/TransformExtentions.h"

#include "Platform/Core/AllocationCounter.h"
#include "Platform/Core/Core.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace Platform;
namespace TE = Harvest::TransformExtentions;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// An engine with a few placed objects; the engine also provides the frame time SlowLookAt reads.
struct TransformExtentionsTest : testing::Test {
    Engine engine;
    // The new object starts at the given world position and rotation; tests that need a plain
    // forward of +z leave the rotation at zero.
    Transform& Place(Vector3 position, Vector3 eulerDegrees = Vector3{0}) {
        Transform& t = engine.CreateObject("object").transform();
        t.SetPosition(position);
        t.SetEulerAngles(eulerDegrees);
        return t;
    }
};

} // namespace

TEST_F(TransformExtentionsTest, GetMiddlePositionInterpolatesAndExtrapolatesInEveryForm) {
    const Vector3 a{1, 2, 3};
    const Vector3 b{5, 0, -1};
    Transform& ta = Place(a);
    Transform& tb = Place(b);
    struct Case {
        float weight;
        Vector3 expected;
    };
    // The weight isn't clamped: the result is a + (b − a) · weight. For 2 that gives (1 + 8, 2 −
    // 4, 3 − 8) = (9, −2, −5), beyond b, and −1 lands as far on the other side of a.
    const std::vector<Case> cases{{0, a}, {1, b}, {0.5f, {3, 1, 1}}, {2, {9, -2, -5}}, {-1, {-3, 4, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        ExpectNear(TE::GetMiddlePosition(a, b, c.weight), c.expected);
        ExpectNear(TE::GetMiddlePosition(a, tb, c.weight), c.expected);
        ExpectNear(TE::GetMiddlePosition(ta, b, c.weight), c.expected);
        ExpectNear(TE::GetMiddlePosition(ta, tb, c.weight), c.expected);
    }
    // Without a weight the midpoint is returned.
    ExpectNear(TE::GetMiddlePosition(ta, tb), {3, 1, 1});
}

TEST_F(TransformExtentionsTest, GetMiddlePointOfArrayAveragesPositions) {
    // The null entry must be left out of both the sum and the count: (9, 6, −3) / 3 is (3, 2, −1),
    // while dividing by 4 would give x = 2.25.
    const Transform* three[] = {&Place({0, 0, 0}), &Place({3, 6, -3}), nullptr, &Place({6, 0, 0})};
    ExpectNear(TE::GetMiddlePointOfArray(three), {3, 2, -1});

    // Nothing to average: 0 / 0 in every component.
    Vector3 empty = TE::GetMiddlePointOfArray({});
    EXPECT_TRUE(std::isnan(empty.x) && std::isnan(empty.y) && std::isnan(empty.z));
}

TEST_F(TransformExtentionsTest, QuadraticAndCubicCurvesMatchTheBezierForm) {
    const Vector3 start{0, 0, 0}, control{0, 2, 0}, end{2, 0, 0};
    ExpectNear(TE::GetQuadraticMiddlePoint(start, control, end, 0), start);
    ExpectNear(TE::GetQuadraticMiddlePoint(start, control, end, 1), end);
    // (1 − w)² s + 2w(1 − w) c + w² e at w = 0.5.
    ExpectNear(TE::GetQuadraticMiddlePoint(start, control, end), {0.5f, 1, 0});
    Transform& ts = Place(start);
    Transform& tc = Place(control);
    Transform& te = Place(end);
    // The same weight goes through the mixed and the all-transform overloads, so swapped arguments
    // in either would show up as a different point.
    ExpectNear(TE::GetQuadraticMiddlePoint(ts, control, end, 0.25f),
               TE::GetQuadraticMiddlePoint(start, control, end, 0.25f));
    ExpectNear(TE::GetQuadraticMiddlePoint(ts, tc, te, 0.25f),
               TE::GetQuadraticMiddlePoint(start, control, end, 0.25f));

    const Vector3 v{0, 0, 0}, a{1, 2, 0}, b{3, 2, 0}, c{4, 0, 8};
    ExpectNear(TE::GetCubicMiddlePoint(v, a, b, c, 0), v);
    ExpectNear(TE::GetCubicMiddlePoint(v, a, b, c, 1), c);
    // The default weight of 0.5 turns the Bernstein factors into 1/8, 3/8, 3/8 and 1/8, which
    // gives (2, 1.5, 1) for these points.
    ExpectNear(TE::GetCubicMiddlePoint(v, a, b, c), (v + 3.f * a + 3.f * b + c) / 8.f);
}

TEST_F(TransformExtentionsTest, QuadraticCurveWithItsControlOnTheLineStaysOnTheLine) {
    const Vector3 start{1, 1, 1}, end{3, 5, 9};
    const Vector3 control = start + (end - start) * 0.3f;
    for (float w : {0.1f, 0.35f, 0.5f, 0.8f}) {
        SCOPED_TRACE(w);
        Vector3 p = TE::GetQuadraticMiddlePoint(start, control, end, w);
        // DistanceToLine scales with the length of its direction, so the direction is normalised
        // to get a real distance.
        EXPECT_NEAR(Harvest::VectorExtentions::DistanceToLine(p, start, Math::Normalize(end - start)), 0,
                    1e-5f);
        // The share of the way from start to end, found by projection. At w = 0.5 it is 2 · 0.25 ·
        // 0.3 + 0.25 = 0.4, so the curve runs along the segment without passing its ends.
        float along = glm::dot(p - start, end - start) / glm::dot(end - start, end - start);
        EXPECT_GT(along, 0);
        EXPECT_LT(along, 1);
    }
}

// A resolution of n gives n points at weights 1/n, 2/n up to 1. The start is left out, so a
// follower already standing there gets no first step of zero length, and a resolution of 1 gives
// the end alone.
TEST_F(TransformExtentionsTest, GetQuadraticPathSamplesAfterTheStartUpToTheEnd) {
    const Vector3 start{0, 0, 0}, control{2, 4, 0}, end{4, 0, 2};
    struct Case {
        int resolution;
        std::size_t size;
    };
    // A negative resolution asks for nothing: an empty path, not a crash.
    const std::vector<Case> cases{{30, 30}, {1, 1}, {0, 0}, {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resolution);
        std::vector<Vector3> path = TE::GetQuadraticPath(start, control, end, c.resolution);
        ASSERT_EQ(path.size(), c.size);
        // An empty path has no front or back to read, and a resolution of 0 would divide by zero
        // below.
        if (path.empty()) continue;
        ExpectNear(path.front(), TE::GetQuadraticMiddlePoint(start, control, end, 1.f / float(c.resolution)));
        // Compared exactly: the last sample must be the end itself, not a value close to it.
        EXPECT_EQ(path.back(), end);
    }

    Transform& ts = Place(start);
    Transform& tc = Place(control);
    Transform& te = Place(end);
    const std::vector<Vector3> expected = TE::GetQuadraticPath(start, control, end, 7);
    EXPECT_EQ(TE::GetQuadraticPath(start, tc, te, 7), expected);
    EXPECT_EQ(TE::GetQuadraticPath(ts, control, end, 7), expected);
    EXPECT_EQ(TE::GetQuadraticPath(ts, tc, te, 7), expected);
    std::array<Vector3, 7> buffer{};
    // This form writes into the caller's storage, and the buffer's length of 7 takes the place of
    // the resolution.
    TE::GetQuadraticPath(start, control, end, buffer);
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), expected.begin()));
}

TEST_F(TransformExtentionsTest, GetPointAroundWithoutDirectionLiesStraightAhead) {
    // Turned 90° about y, the object's forward is world +x.
    Transform& t = Place({1, 2, 3}, {0, 90, 0});
    // A direction too short to normalise is handled like zero, so the point lies along the plain
    // forward and the 360 has no effect. Using the local forward moves x from 1 to 5; using the
    // world's moves z from 3 to 7.
    for (Vector3 direction : {Vector3{0}, Vector3{1e-6f, 0, 0}}) {
        SCOPED_TRACE(Math::ToString(direction));
        ExpectNear(TE::GetPointAround(t, direction, 360, 4), {5, 2, 3});
        ExpectNear(TE::GetPointAround(t, direction, 360, 4, false), {1, 2, 7});
    }
}

TEST_F(TransformExtentionsTest, GetPointAroundTurnsTheForwardByTheScaledDirection) {
    Transform& turned = Place({1, 2, 3}, {0, 90, 0});
    // (0, 1, 0) · 90: a quarter turn about y, world +z to world +x, whatever the object's own rotation.
    ExpectNear(TE::GetPointAround(turned, {0, 5, 0}, 90, 2, false), {3, 2, 3});
    // With the local forward (+x here) the same turn points along world −z.
    ExpectNear(TE::GetPointAround(turned, {0, 5, 0}, 90, 2), {1, 2, 1});
    // Any direction keeps the point at `distance` from the object.
    Vector3 around = TE::GetPointAround(turned, {0.3f, -0.4f, 0}, 360, 2.5f);
    EXPECT_NEAR(glm::length(around - turned.Position()), 2.5f, 1e-5f);
}

TEST_F(TransformExtentionsTest, SlowLookAtTurnsByFrameTimeTimesSpeed) {
    const Vector3 target{5, 0, 5}; // 45° to the right of +z
    Transform& full = Place({0, 0, 0});
    Transform& half = Place({0, 0, 0});
    Transform& byTransform = Place({0, 0, 0});
    Transform& targetObject = Place(target);
    // The objects stand at the origin, so the target's position is also the direction to look in.
    const Quaternion goal = Math::LookRotation(target);

    // Sets the frame time the three calls below read; without it their turn would not be the 0.1 s
    // assumed here.
    engine.Frame(0.1f);
    TE::SlowLookAt(full, target, 10); // 0.1 s × 10 = 1: all the way
    ExpectNear(full.Forward(), Math::Normalize(target));
    TE::SlowLookAt(half, target, 5); // 0.5: halfway
    EXPECT_NEAR(Math::Angle(half.Rotation(), goal), 22.5f, 1e-2f);
    TE::SlowLookAt(byTransform, targetObject, 30); // beyond 1 is clamped
    ExpectNear(byTransform.Forward(), Math::Normalize(target));

    // A speed that is not a number must not write a NaN rotation.
    TE::SlowLookAt(half, target, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(Math::IsFinite(half.Rotation()));
    // Still the angle from the half turn above, so the rotation was left alone and not reset to
    // some other finite value.
    EXPECT_NEAR(Math::Angle(half.Rotation(), goal), 22.5f, 1e-2f);
}

TEST_F(TransformExtentionsTest, PerFrameHelpersDoNotAllocate) {
    Transform& chaser = Place({0, 0, 0});
    std::array<Vector3, 30> path{};
    engine.Frame(1.f / 60);
    // Counted after the objects, the buffer and the frame are done, so that just the two helper
    // calls are measured. The path form that returns a vector is avoided because it would have to
    // allocate.
    std::uint64_t before = AllocationCounter::Count();
    TE::SlowLookAt(chaser, Vector3{3, 0, 4}, 8);
    TE::GetQuadraticPath({0, 0, 0}, {1, 3, 1}, {2, 0, 2}, path);
    EXPECT_EQ(AllocationCounter::Count(), before);
    EXPECT_EQ(path.back(), Vector3(2, 0, 2));
}
