// Physics: the one header the game includes for physics. It brings the components (Rigidbody and the
// colliders), the contact and hit records, the world system, and the static query facade that reaches
// the current engine's world. Queries see triggers, skip switched-off colliders and filter by layer mask
// (Layers::GetMask). They see colliders where the last fixed step left them; colliders switched on, off,
// deactivated or destroyed count at once. Depends on Core.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/RaycastHit.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"

#include <cstdint>
#include <vector>

namespace Platform {

class Physics {
public:
    /// Layer number of "Ignore Raycast".
    static constexpr int IgnoreRaycastLayer = 2;
    /// Every layer except "Ignore Raycast".
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);
    /// Every layer.
    static constexpr std::uint32_t AllLayers = ~0u;

    /// Replaces `out` with every collider on a layer in `layerMask` that touches or lies inside the
    /// sphere, in switch-on order. Returns the count. Bad input logs a warning and finds nothing.
    static int OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                             std::vector<Collider*>& out);
    /// The nearest collider on a layer in `layerMask` that the ray enters within `maxDistance` (may be
    /// infinite). Colliders around the origin are not hit. False and an empty `hit` when nothing is.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                        RaycastHit& hit);
    /// Replaces `out` with every such hit, nearest first. Returns the count.
    static int RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                          std::vector<RaycastHit>& out);
    /// Whether trigger contacts between colliders on `layer1` and `layer2` (either way round) go unsensed
    /// and unreported; at first every pair is sensed. Solid contacts and queries are not affected. A
    /// layer outside 0 to 31 is refused with a warning.
    static void IgnoreLayerTriggers(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerTriggers(int layer1, int layer2);
};

} // namespace Platform
