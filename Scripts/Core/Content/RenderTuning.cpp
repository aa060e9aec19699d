/*
 * Builds the renderer's quality settings from the render section: one preset per quality level,
 * then the thresholds and hold times of the automatic mode. ReadPreset checks a preset on its own,
 * while ReadRenderTuning checks the automatic values that depend on one another.
 */
#include "Scripts/Core/Content/RenderTuning.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

namespace {

Platform::QualityPreset ReadPreset(const ContentNode& node) {
    Platform::QualityPreset p;
    p.samples = node.Integer("samples", 1, 8);
    // A power of two has a single bit set, so the test gives 0 for it: 4 & 3 is 0 and passes, 6 &
    // 5 is 4 and is refused.
    if (p.samples & (p.samples - 1)) node.Fail("samples", "must be 1, 2, 4 or 8");
    p.shadowMapSize = node.Integer("shadowMapSize", 256, 4096);
    if (p.shadowMapSize & (p.shadowMapSize - 1)) node.Fail("shadowMapSize", "must be a power of two");
    p.shadowReads = node.Integer("shadowReads", 1, 4);
    if (p.shadowReads != 1 && p.shadowReads != 4) node.Fail("shadowReads", "must be 1 or 4");
    p.renderScale = node.Number("renderScale", 0.25f, 1.f);
    p.coarseShadows = node.Boolean("coarseShadows", false);
    p.shadowInterval = node.Integer("shadowInterval", 1, 4);
    return p;
}

} // namespace

Platform::RenderQualitySettings ReadRenderTuning(const ContentNode& node) {
    Platform::RenderQualitySettings s;
    ContentNode levels = node.Child("levels");
    for (int i = 0; i < Platform::QualityLevelCount; ++i) {
        const auto level = static_cast<Platform::QualityLevel>(i);
        s.presets[static_cast<std::size_t>(i)] = ReadPreset(levels.Child(Platform::QualityLevelName(level)));
    }
    ContentNode automatic = node.Child("auto");
    Platform::AutoQualityTuning& a = s.automatic;
    a.windowSeconds = automatic.Number("windowSeconds", 0.25f, 10.f);
    a.stepDownAbove = automatic.Number("stepDownAbove", 0.5f, 4.f);
    a.stepUpBelow = automatic.Number("stepUpBelow", 0.05f, 4.f);
    if (a.stepUpBelow >= a.stepDownAbove)
        automatic.Fail("stepUpBelow", "must be below stepDownAbove, or the level would step every window");
    a.upHoldSeconds = automatic.Number("upHoldSeconds", 0.f, 600.f);
    // upHoldSeconds must be read first, as it is the lower limit here: a hold of 30 accepts a
    // maximum from 30 to 3600.
    a.maxUpHoldSeconds = automatic.Number("maxUpHoldSeconds", a.upHoldSeconds, 3600.f);
    return s;
}

} // namespace Harvest
