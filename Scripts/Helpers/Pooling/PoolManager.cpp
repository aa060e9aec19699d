/*
 * Start fills the pools' rings from their templates, and Take then walks a ring to hand objects
 * out. The exact type checked on creation is what lets GetObject cast without a second test. Until
 * Start has run the rings are empty, so Take returns nullptr.
 */
#include "Scripts/Helpers/Pooling/PoolManager.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/TypeName.h"

namespace Harvest {

void PoolManager::Start() {
    auto& engine = gameObject().engine();
    for (Pool& pool : pools) {
        pool.pooledObjects.clear();
        pool.head = 0;
        // A negative size would turn into a huge unsigned count, so it is raised to zero.
        pool.pooledObjects.reserve(static_cast<std::size_t>(std::max(pool.poolSize, 0)));
        for (int i = 0; i < pool.poolSize; ++i) {
            Platform::GameObject& copy = engine.Instantiate(pool.objectTemplate, &transform());
            PoolObject* object = copy.GetComponent<PoolObject>();
            if (!object || std::type_index(typeid(*object)) != pool.objectType) {
                Platform::Log::Error("Pool template '" + pool.objectTemplate.name + "' does not carry a " +
                                     Platform::Demangle(pool.objectType.name()));
                copy.Destroy();
                // The copies share one template, so the rest would fail too.
                break;
            }
            pool.pooledObjects.push_back(object);
            object->OnCreated();
        }
    }
}

PoolObject* PoolManager::Take(std::type_index type) {
    for (Pool& pool : pools) {
        if (pool.objectType != type) continue;
        // Objects destroyed from outside drop out of the ring instead of being handed out.
        while (!pool.pooledObjects.empty()) {
            // With three objects and head 2, erasing the last leaves a size of 2, and head wraps
            // to 0.
            pool.head %= pool.pooledObjects.size();
            PoolObject* object = pool.pooledObjects[pool.head].Get();
            if (!object) {
                pool.pooledObjects.erase(pool.pooledObjects.begin() + static_cast<std::ptrdiff_t>(pool.head));
                continue;
            }
            // Head moves on before OnSpawn, so a Take made inside it gets the next object.
            pool.head = (pool.head + 1) % pool.pooledObjects.size();
            object->OnSpawn();
            return object;
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace Harvest
