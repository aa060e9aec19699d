/*
 * Reads one placed slime from its content node, checking its kind against the known names and its
 * position against the ground.
 */
#include "Scripts/Core/Content/EnemyPlacement.h"

#include "Scripts/Core/Content/ContentReader.h"

#include <cmath>

namespace Harvest {

EnemyPlacement ReadEnemyPlacement(const ContentNode& node, Platform::Vector2 groundSize) {
    EnemyPlacement placement;
    std::string kind = node.String("kind");
    bool known = false;
    // Compares with the same names EnemyTuning uses as section keys; case matters.
    for (SlimeKind candidate : AllSlimeKinds)
        if (kind == ContentName(candidate)) {
            placement.kind = candidate;
            known = true;
        }
    if (!known) node.Fail("kind", "must be one of \"small\", \"medium\", \"large\"");
    placement.position = node.Vector3("position");
    // The ground is centred on the origin, so half its size bounds each side: width 20 allows x
    // from -10 to 10. groundSize.y is compared with z; height is unchecked.
    if (std::abs(placement.position.x) > groundSize.x / 2 ||
        std::abs(placement.position.z) > groundSize.y / 2)
        node.Fail("position", "must lie on the ground");
    placement.shouldRespawn = node.Boolean("shouldRespawn", true);
    placement.landscapeKey = node.String("landscapeKey", "");
    return placement;
}

} // namespace Harvest
