/*
 * Fills a LandTuning from one content node, handing over the range each number must keep: both
 * stay times start at 0.05 s, while the level's closing delay may be 0.
 */
#include "Scripts/Core/Content/LandTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

LandTuning ReadLandTuning(const ContentNode& node) {
    LandTuning t;
    t.needTimeForUnlock = node.Number("needTimeForUnlock", 0.05f, 60.f);
    t.indicateTransparency = node.Number("indicateTransparency", 0.f, 1.f);
    t.timeToLoot = node.Number("timeToLoot", 0.05f, 60.f);
    t.levelCompleteDelay = node.Number("levelCompleteDelay", 0.f, 60.f);
    return t;
}

} // namespace Harvest
