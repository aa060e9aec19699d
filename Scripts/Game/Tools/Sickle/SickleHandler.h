// SickleHandler: the sickle, which swings by itself on a rhythm. This first version only takes the
// player controller's calls; the swing rhythm and the cutting arrive with the harvest loop.
#pragma once

#include "Platform/Core/Component.h"
#include "Scripts/Core/Singleton.h"

namespace Harvest {

class SickleHandler : public Platform::Component, public LazyInstance<SickleHandler> {
public:
    /// Set when a swing has ended.
    bool _isAttackFinished = true;

    /// Holds the sickle's rhythm.
    void StopCooldown();
    /// Lets the sickle's rhythm go on.
    void StartCooldown();
};

} // namespace Harvest
