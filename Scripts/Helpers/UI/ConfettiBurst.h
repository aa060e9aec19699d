// ConfettiBurst: a burst of paper pieces on a screen canvas. Play throws every piece up from the
// burst's centre in a fan; the pieces fall back while they spin and fade, then hide. The pieces are
// made once, when the burst is created, so playing it never allocates. The spread is a fixed pattern,
// not drawn from the game's random source, so a celebration never changes what play draws next.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Helpers/UI/ConfettiTuning.h"

#include <span>
#include <vector>

namespace Harvest {

class ConfettiBurst : public Platform::Component {
public:
    /// Makes a burst with its pieces under `parent`, centred on it, coloured in turn from `palette`.
    static ConfettiBurst& Create(Platform::Transform& parent, const ConfettiTuning& tuning,
                                 std::span<const Platform::Color> palette);

    ConfettiTuning settings;

    void Update() override;

    /// Throws every piece again from the centre (a burst still flying starts over).
    void Play();
    bool IsPlaying() const { return _playing; }
    /// How many times Play was called.
    int PlayCount() const { return _playCount; }

private:
    struct Piece {
        Platform::Ref<Platform::Image> image;
        Platform::Vector2 velocity{0};
        float spin = 0;
    };

    void Hide();

    std::vector<Piece> _pieces;
    float _age = 0;
    bool _playing = false;
    int _playCount = 0;
};

} // namespace Harvest
