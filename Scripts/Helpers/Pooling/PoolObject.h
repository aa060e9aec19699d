// PoolObject: the base of every pooled kind (drops, bottles, water circles). The pool calls OnCreated
// once and OnSpawn at each hand-out; the object's own code calls OnDeactivate (or hides itself) when
// its work is done.
#pragma once

#include "Platform/Core/Component.h"

namespace Harvest {

class PoolObject : public Platform::Component {
public:
    /// Finished with: hide, and whatever the kind needs.
    virtual void OnDeactivate() = 0;
    /// Handed out: show and place.
    virtual void OnSpawn() = 0;
    /// Just created: put into the resting state, as a rule hidden.
    virtual void OnCreated() = 0;
};

} // namespace Harvest
