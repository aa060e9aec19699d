// IPlayerReadout: what the interface needs to know of the player, told by the game side that owns the
// player. The interface holds it without knowing the player's components.
#pragma once

#include <optional>

namespace Platform {
class Transform;
}

namespace Harvest {

class IPlayerReadout {
public:
    struct Health {
        float current;
        float maximum;
    };

    virtual ~IPlayerReadout() = default;
    /// The player's health now; none while there is no player in the scene.
    virtual std::optional<Health> PlayerHealth() const = 0;
    /// The holder of the health bar that floats over the player (scaled to show and hide it), or nullptr.
    virtual Platform::Transform* FloatingHealthBar() const = 0;
    /// Has the player report its experience and level to the display, as it does at the start.
    virtual void ReportPlayerLevel() const = 0;
};

} // namespace Harvest
