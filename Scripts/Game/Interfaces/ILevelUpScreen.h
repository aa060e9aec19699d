// ILevelUpScreen: what the player controller needs of the level-up tool upgrade screen: open it at a
// level-up, and know how many level-ups still wait for their pick when the level record is saved.
// The tool upgrade screen answers it and registers itself as Registered<ILevelUpScreen>.
#pragma once

namespace Harvest {

class ILevelUpScreen {
public:
    virtual ~ILevelUpScreen() = default;
    /// A level-up happened: show its offers now, or after the ones on screen.
    virtual void OpenUpgradeCanvas() = 0;
    /// Whether the screen is on show.
    virtual bool IsOpen() const = 0;
    /// Level-ups queued behind the one on screen.
    virtual int WaitingLevelUps() const = 0;
};

} // namespace Harvest
