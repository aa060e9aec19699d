/*
 * Forwards the static calls to the PhysicsWorld of the current engine, looked up anew each time.
 * Without an engine or a world, queries give an empty result.
 */
#include "Platform/Physics/Physics.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"

namespace Platform {

namespace {
PhysicsWorld* CurrentWorld() {
    PhysicsWorld* world = Engine::Exists() ? Engine::Current().GetSystem<PhysicsWorld>() : nullptr;
    // One flag for all callers and the whole run: the first failed lookup warns, later ones stay
    // silent even if a world came and went in between.
    static bool warned = false;
    if (!world && !warned) {
        warned = true;
        Log::Warning("Physics: query without a PhysicsWorld finds nothing");
    }
    return world;
}
} // namespace

int Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                           std::vector<Collider*>& out) {
    if (PhysicsWorld* world = CurrentWorld()) return world->OverlapSphere(center, radius, layerMask, out);
    out.clear();
    return 0;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                      RaycastHit& hit) {
    if (PhysicsWorld* world = CurrentWorld())
        return world->Raycast(origin, direction, maxDistance, layerMask, hit);
    hit = {};
    return false;
}

int Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, std::uint32_t layerMask,
                        std::vector<RaycastHit>& out) {
    if (PhysicsWorld* world = CurrentWorld())
        return world->RaycastAll(origin, direction, maxDistance, layerMask, out);
    out.clear();
    return 0;
}

void Physics::IgnoreLayerTriggers(int layer1, int layer2, bool ignore) {
    // Without a world the setting is dropped, not kept for one made later.
    if (PhysicsWorld* world = CurrentWorld()) world->IgnoreLayerTriggers(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerTriggers(int layer1, int layer2) {
    const PhysicsWorld* world = CurrentWorld();
    // False without a world, the same answer as for a pair that is sensed.
    return world && world->GetIgnoreLayerTriggers(layer1, layer2);
}

} // namespace Platform
