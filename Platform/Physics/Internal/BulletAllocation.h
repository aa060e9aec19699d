// BulletAllocation: keeps Bullet from allocating during play. Its small blocks (pairs, contact
// algorithms) are recycled through free lists and counted by the allocation counter, and its pair cache
// and solver arrays are grown up front to a busy scene's size. Only Platform/Physics includes this.
#pragma once

#include <btBulletDynamicsCommon.h>
#include <memory>

namespace Platform::PhysicsDetail {

/// Sends Bullet's allocations through the block recycler. Called before the first world allocates; the
/// first call sets it for good, later ones do nothing.
void RouteBulletAllocations();
/// Grows the pair cache's table to hold `pairs` overlapping pairs without growing again.
void GrowPairCache(btOverlappingPairCache& cache, int pairs, btDispatcher& dispatcher);
/// Bullet's solver with its working arrays grown for `contacts` contacts.
std::unique_ptr<btSequentialImpulseConstraintSolver> MakePreparedSolver(int contacts);

} // namespace Platform::PhysicsDetail
