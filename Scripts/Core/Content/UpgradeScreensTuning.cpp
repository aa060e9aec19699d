#include "Scripts/Core/Content/UpgradeScreensTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

namespace {

ConfettiTuning ReadConfetti(const ContentNode& node) {
    ConfettiTuning t;
    t.pieceCount = node.Integer("pieceCount", 0, 200);
    t.lifetime = node.Number("lifetime", 0.05f, 10.f);
    t.startSpeed = node.Number("startSpeed", 0.f, 20000.f);
    t.gravity = node.Number("gravity", -20000.f, 20000.f);
    t.spreadAngle = node.Number("spreadAngle", 0.f, 180.f);
    t.pieceSize = node.Number("pieceSize", 1.f, 400.f);
    t.spinSpeed = node.Number("spinSpeed", 0.f, 50.f);
    return t;
}

} // namespace

UpgradeScreensTuning ReadUpgradeScreens(const ContentNode& node) {
    UpgradeScreensTuning t;
    // Bounded well below the 32-bit limits, so the upper bound + 1 of the draw and a ledger that adds
    // many rewards stay representable.
    t.goldLowerLimit = node.Integer("goldLowerLimit", 0, 1000000);
    t.goldUpperLimit = node.Integer("goldUpperLimit", 0, 1000000);
    if (t.goldUpperLimit < t.goldLowerLimit)
        node.Fail("goldUpperLimit",
                  "must not be below goldLowerLimit (" + std::to_string(t.goldLowerLimit) + ")");
    t.confetti = ReadConfetti(node.Child("confetti"));
    return t;
}

} // namespace Harvest
