// PoolManager: makes a fixed number of copies of each pooled kind when the scene starts and hands
// them out in turn, like a ring: the object handed out goes straight back to the end of the line, so a
// pool never runs dry. Pools are searched in order; the first pool of exactly the asked type is used.
#pragma once

#include "Platform/Core/Template.h"
#include "Scripts/Helpers/Pooling/PoolObject.h"
#include "Scripts/Helpers/Singleton.h"

#include <typeindex>
#include <vector>

namespace Harvest {

struct Pool {
    /// The ring of created objects; `head` is handed out next.
    std::vector<Platform::Ref<PoolObject>> pooledObjects;
    std::size_t head = 0;
    /// What the pool holds: the template and the exact PoolObject type on its root.
    Platform::Template objectTemplate;
    std::type_index objectType = typeid(void);
    int poolSize = 0;

    /// A pool of `size` copies of a template whose root carries a T.
    template <typename T> static Pool Of(Platform::Template objectTemplate, int size) {
        Pool pool;
        pool.objectTemplate = std::move(objectTemplate);
        pool.objectType = typeid(T);
        pool.poolSize = size;
        return pool;
    }
};

class PoolManager : public Singleton<PoolManager> {
public:
    std::vector<Pool> pools;

    void Start() override;

    /// The next T of the first pool holding exactly T, after its OnSpawn; nullptr when no pool holds T.
    template <typename T> T* GetObject() { return static_cast<T*>(Take(typeid(T))); }

private:
    PoolObject* Take(std::type_index type);
};

} // namespace Harvest
