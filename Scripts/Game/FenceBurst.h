// FenceBurst: a fence of a closed land that bursts away when the land opens. Each drawn piece (posts
// and rails) flies off along the way from where the land was paid to the piece, arcs up, spins and fades
// out, and is switched off when it lands; the fence's walls are left to the land connection, which
// switches the whole fence off once the land has popped in. Long rails spin less than short posts, and
// the pieces vary by their order in the fence, so the game's random sequence is never touched.
// Depends on Core, Render and the tweens.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Core/Content/LandTuning.h"

#include <vector>

namespace Harvest {

class FenceBurst : public Platform::Component {
public:
    /// How far, how high, how much the pieces turn and for how long they fly.
    FenceBurstLook look;

    /// Takes the drawn pieces under the fence (posts and rails) as they stand now: call once the fence
    /// is built, so the burst itself allocates nothing during play.
    void TakePieces();
    /// Sends every piece taken flying away from `from` (a world position, the paid ring); a second call
    /// while they fly, or after, changes nothing.
    void Burst(Platform::Vector3 from);
    /// Whether the pieces have been sent off.
    bool HasBurst() const { return _burst; }
    /// Share of the flight done, 0 before the burst and 1 once every piece has landed.
    float Flight() const { return _flight; }

private:
    struct Piece {
        Platform::Ref<Platform::MeshRenderer> renderer;
        Platform::Vector3 start{0}, flight{0}, spinAxis{1, 0, 0};
        Platform::Quaternion rest{1, 0, 0, 0};
        float spinDegrees = 0;
        Platform::Color color{1, 1, 1, 1};
    };

    /// Puts every piece where it is at `share` of its flight.
    void Place(float share);

    std::vector<Piece> _pieces;
    bool _burst = false;
    float _flight = 0;
};

} // namespace Harvest
