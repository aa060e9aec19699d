// UpgradeScreensTuning: the values of the two upgrade screens: the range of the gold reward the
// level-up screen draws, and the confetti burst of the gold upgrade panel. Read from the "upgrades"
// group of the tuning file's "ui" section.
#pragma once

#include "Scripts/Helpers/UI/ConfettiTuning.h"

namespace Harvest {

class ContentNode;

struct UpgradeScreensTuning {
    /// The level-up reward is drawn uniformly from goldLowerLimit to goldUpperLimit, both included.
    int goldLowerLimit = 10;
    int goldUpperLimit = 40;
    ConfettiTuning confetti;
};

/// Reads and checks the group; throws ContentError naming the field and the problem.
UpgradeScreensTuning ReadUpgradeScreens(const ContentNode& node);

} // namespace Harvest
