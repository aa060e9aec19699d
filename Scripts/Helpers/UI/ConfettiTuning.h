// ConfettiTuning: the values of a confetti burst, read from the content by whoever shows one.
#pragma once

namespace Harvest {

/// A burst of paper pieces thrown up from a point of the screen, falling back while they spin and fade.
struct ConfettiTuning {
    int pieceCount = 36;
    /// Seconds a piece lives.
    float lifetime = 1.4f;
    /// Launch speed, canvas reference units per second; each piece gets between half and all of it.
    float startSpeed = 1500.f;
    /// Downward pull, reference units per second squared.
    float gravity = 2200.f;
    /// Half the angle of the upward fan the pieces leave in, degrees.
    float spreadAngle = 65.f;
    /// Side of a piece, reference units.
    float pieceSize = 26.f;
    /// Turns per second of the fastest piece.
    float spinSpeed = 2.f;
};

} // namespace Harvest
