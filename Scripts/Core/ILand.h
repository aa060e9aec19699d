// ILand: a closed piece of land the level waits on: the level is finished once every land below it is
// open. The land connections answer it; the level handler finds them among the level's components.
#pragma once

namespace Harvest {

class ILand {
public:
    virtual ~ILand() = default;
    /// Whether the land is open.
    virtual bool IsOpen() const = 0;
};

} // namespace Harvest
