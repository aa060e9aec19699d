// IRunner: what the joystick steers: it runs while the finger drags and stops when the finger lifts.
// The player controller answers it; the input handler and the drag tutorial reach it through
// Registered<IRunner>.
#pragma once

namespace Harvest {

class IRunner {
public:
    virtual ~IRunner() = default;
    /// The joystick was dragged this frame: run toward the drag.
    virtual void Move() = 0;
    /// The finger lifted: stop.
    virtual void Stop() = 0;
    /// Whether it is running under the finger now (not while it is carried back after a death).
    virtual bool IsRunningNow() const = 0;
};

} // namespace Harvest
