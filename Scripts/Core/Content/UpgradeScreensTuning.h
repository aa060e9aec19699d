// UpgradeScreensTuning: the values of the two upgrade screens: the range of the gold reward the
// level-up screen draws, and the confetti burst of the gold upgrade panel. Read from the "upgrades"
// group of the tuning file's "ui" section.
#pragma once

namespace Harvest {

class ContentNode;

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

struct UpgradeScreensTuning {
    /// The level-up reward is drawn uniformly from goldLowerLimit to goldUpperLimit, both included.
    int goldLowerLimit = 10;
    int goldUpperLimit = 40;
    ConfettiTuning confetti;
};

/// Reads and checks the group; throws ContentError naming the field and the problem.
UpgradeScreensTuning ReadUpgradeScreens(const ContentNode& node);

} // namespace Harvest
