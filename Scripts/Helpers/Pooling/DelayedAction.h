// DelayedAction: runs one action once after a delay, as a timed routine of a given component. The
// wait ends without running when that component's object is deactivated or destroyed first.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Function.h"

namespace Harvest {

class DelayedAction {
public:
    DelayedAction(Platform::Action action, float delay) : action(std::move(action)), delay(delay) {}

    /// Starts the wait as a routine of `parent`; each call starts its own wait.
    void Execute(Platform::Component& parent) const;

    Platform::Action action;
    /// Seconds of game time.
    float delay;
};

} // namespace Harvest
