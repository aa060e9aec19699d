#include "Platform/Physics/Internal/BulletAllocation.h"

#include <cstddef>
#include <new>
#include <vector>

namespace Platform::PhysicsDetail {

namespace {

// Bullet keeps small blocks (pairs, contact algorithms) coming and going as bodies move and switch
// on and off. Freed small blocks wait in a list per size class and are handed out again, so once a
// scene has reached its busiest, physics allocates nothing more. Each block carries its class in a
// header in front of it. Physics runs on the main thread only, so the lists need no lock.
constexpr std::size_t BlockHeader = alignof(std::max_align_t);
constexpr std::size_t SizeClassStep = 16;
constexpr std::size_t SizeClasses = 32; // blocks up to 512 bytes are recycled

struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* g_freeBlocks[SizeClasses] = {};

void* BulletAllocate(size_t size) {
    std::size_t sizeClass = (size + SizeClassStep - 1) / SizeClassStep;
    if (sizeClass < SizeClasses && g_freeBlocks[sizeClass]) {
        FreeBlock* block = g_freeBlocks[sizeClass];
        g_freeBlocks[sizeClass] = block->next;
        return block;
    }
    std::size_t rounded = sizeClass < SizeClasses ? sizeClass * SizeClassStep : size;
    auto* raw = static_cast<unsigned char*>(::operator new(rounded + BlockHeader));
    *reinterpret_cast<std::size_t*>(raw) = sizeClass;
    return raw + BlockHeader;
}
void BulletFree(void* block) {
    if (!block) return;
    auto* raw = static_cast<unsigned char*>(block) - BlockHeader;
    std::size_t sizeClass = *reinterpret_cast<std::size_t*>(raw);
    if (sizeClass < SizeClasses) {
        auto* free = static_cast<FreeBlock*>(block);
        free->next = g_freeBlocks[sizeClass];
        g_freeBlocks[sizeClass] = free;
        return;
    }
    ::operator delete(raw);
}

// Bullet's solver with its working arrays grown up front, so the largest pile-up of a long game does not
// allocate in the middle of it.
class PreparedSolver : public btSequentialImpulseConstraintSolver {
public:
    explicit PreparedSolver(int contacts) {
        m_tmpSolverBodyPool.reserve(contacts);
        m_tmpSolverContactConstraintPool.reserve(contacts);
        m_tmpSolverContactFrictionConstraintPool.reserve(contacts * 2);
        m_orderTmpConstraintPool.reserve(contacts);
        m_orderFrictionConstraintPool.reserve(contacts * 2);
    }
};

} // namespace

// Bullet's pair cache grows its table the first time that many pairs overlap: a crowd of slimes round
// the farmer. Adding and removing stand-in pairs once at start grows it to `pairs` up front; removing
// keeps the room.
void GrowPairCache(btOverlappingPairCache& cache, int pairs, btDispatcher& dispatcher) {
    std::vector<btBroadphaseProxy> standIns(static_cast<std::size_t>(pairs) + 1);
    for (std::size_t i = 0; i < standIns.size(); ++i) {
        standIns[i].m_uniqueId = static_cast<int>(i) + 1;
        standIns[i].m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
        standIns[i].m_collisionFilterMask = btBroadphaseProxy::AllFilter;
    }
    for (int i = 0; i < pairs; ++i)
        cache.addOverlappingPair(&standIns[0], &standIns[static_cast<std::size_t>(i) + 1]);
    for (int i = 0; i < pairs; ++i)
        cache.removeOverlappingPair(&standIns[0], &standIns[static_cast<std::size_t>(i) + 1], &dispatcher);
}

// Bullet allocates with malloc by default; sending it through operator new lets the allocation counter
// see physics too. Set once, before the first world allocates, and never changed back.
void RouteBulletAllocations() {
    static const bool routed = [] {
        btAlignedAllocSetCustom(BulletAllocate, BulletFree);
        return true;
    }();
    (void)routed;
}

std::unique_ptr<btSequentialImpulseConstraintSolver> MakePreparedSolver(int contacts) {
    return std::make_unique<PreparedSolver>(contacts);
}

} // namespace Platform::PhysicsDetail
