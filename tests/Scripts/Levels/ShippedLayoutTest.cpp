// The shipped levels' start ground as a new player walks it: the upgrade ring stands off the way from
// every field there to the sell ring, so a trip to sell never opens the upgrade panel by accident.
#include "Scripts/Core/Content/LevelContent.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace Harvest;
using namespace Platform;

namespace {

// Ground distance from `point` to the segment from `a` to `b`.
float DistanceToSegment(Vector3 point, Vector3 a, Vector3 b) {
    const Vector2 p{point.x, point.z}, from{a.x, a.z}, along{b.x - a.x, b.z - a.z};
    const float share = std::clamp(glm::dot(p - from, along) / glm::dot(along, along), 0.f, 1.f);
    return glm::length(p - (from + along * share));
}

} // namespace

TEST(ShippedLayout, TheUpgradeRingStandsOffTheWayFromEveryStartFieldToTheSellRing) {
    // The farmer's half width and the room his turning takes beside the straight line.
    constexpr float Clearance = 0.55f + 1.5f;
    const LevelFile levels =
        LoadPlayOrder(HARVEST_TEST_CONTENT_DIR "/playorder.json", HARVEST_TEST_CONTENT_DIR "/levels");
    ASSERT_FALSE(levels.levels.empty());
    for (const LevelLayout& level : levels.levels) {
        SCOPED_TRACE(level.name);
        const AreaLayout& upgrade = level.upgradePoint;
        for (const CropField& field : level.fields) {
            const Vector3 corners[] = {field.PatchPosition(0, 0), field.PatchPosition(field.count - 1, 0),
                                       field.PatchPosition(0, field.rows - 1),
                                       field.PatchPosition(field.count - 1, field.rows - 1)};
            for (Vector3 corner : corners)
                EXPECT_GE(DistanceToSegment(upgrade.position, corner, level.sellPoint.position),
                          upgrade.size / 2 + Clearance)
                    << "from the crop at " << corner.x << ", " << corner.z;
        }
    }
}
