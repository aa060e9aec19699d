// IHasCooldown: a skill that runs on a cooldown scheduler: what to do when the cooldown runs out, what
// to do right after (normally: go on cooldown again), and how long the next cooldown lasts.
#pragma once

#include "Platform/Core/Function.h"

#include <string>

namespace Harvest {

class IHasCooldown {
public:
    virtual ~IHasCooldown() = default;
    /// The skill's identifier; the scheduler does not use it.
    virtual const std::string& ID() const = 0;
    virtual const Platform::Action& ActionToExecute() const = 0;
    virtual Platform::Action& ActionToRedo() = 0;
    /// Seconds of the next cooldown.
    virtual float CooldownDuration() const = 0;
};

} // namespace Harvest
