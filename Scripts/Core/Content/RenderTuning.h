// RenderTuning: what each quality level draws with (multisampling, the shadow map's size and reads,
// the render scale) and when "auto" steps between them. Read from the "render" section of
// Content/tuning.json into the renderer's own settings.
#pragma once

#include "Platform/Render/RenderQuality.h"

namespace Harvest {

class ContentNode;

/// Reads and checks the render section; fails with a ContentError naming the field.
Platform::RenderQualitySettings ReadRenderTuning(const ContentNode& node);

} // namespace Harvest
