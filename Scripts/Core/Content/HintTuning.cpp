/*
 * Reads the objective hint's tuning, where every field is required, so the defaults in HintTuning
 * never stand in for a missing one.
 */
#include "Scripts/Core/Content/HintTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

// The first bad field throws, so no partly read tuning is returned.
HintTuning ReadHintTuning(const ContentNode& node) {
    HintTuning t;
    t.evaluateInterval = node.Number("evaluateInterval", 0.02f, 5.f);
    t.rescanInterval = node.Number("rescanInterval", 0.1f, 60.f);
    t.distanceFromFarmer = node.Number("distanceFromFarmer", 0.f, 20.f);
    t.height = node.Number("height", 0.f, 5.f);
    t.size = node.Number("size", 0.1f, 20.f);
    t.turnSpeed = node.Number("turnSpeed", 0.1f, 100.f);
    // The three pulse values may be 0, unlike the turn and fade speeds, which must be above it.
    t.pulseRate = node.Number("pulseRate", 0.f, 20.f);
    t.pulseScale = node.Number("pulseScale", 0.f, 1.f);
    t.pulseSlide = node.Number("pulseSlide", 0.f, 5.f);
    t.fadeSpeed = node.Number("fadeSpeed", 0.1f, 100.f);
    t.arriveDistance = node.Number("arriveDistance", 0.f, 50.f);
    t.color = node.Color("color");
    t.outlineColor = node.Color("outlineColor");
    return t;
}

} // namespace Harvest
