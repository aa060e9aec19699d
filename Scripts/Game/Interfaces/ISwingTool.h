// ISwingTool: what the player controller needs of the tool it swings: hold its rhythm while a swing plays
// or the player stands in a sell or upgrade area, and go on when it ends. The sickle answers it and is
// found in the scene as LazyInstance<ISwingTool>.
#pragma once

namespace Harvest {

class ISwingTool {
public:
    virtual ~ISwingTool() = default;
    /// Counts down toward the next swing again.
    virtual void StartCooldown() = 0;
    /// Holds the count toward the next swing.
    virtual void StopCooldown() = 0;
    /// The swing on show has ended.
    virtual void FinishAttack() = 0;
};

} // namespace Harvest
