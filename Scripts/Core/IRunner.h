// IRunner: what the joystick steers: it runs while the finger drags and stops when the finger lifts.
// The player controller answers it; the input handler reaches it through Registered<IRunner>.
#pragma once

namespace Harvest {

class IRunner {
public:
    virtual ~IRunner() = default;
    /// The joystick was dragged this frame: run toward the drag.
    virtual void Move() = 0;
    /// The finger lifted: stop.
    virtual void Stop() = 0;
};

} // namespace Harvest
