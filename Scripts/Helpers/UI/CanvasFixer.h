// CanvasFixer: fits the portrait layout to the screen's aspect ratio once, when the scene starts: tall
// screens match the canvas to the width and widen the camera's view a little, wide ones match the
// height, and those in between split the difference.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/UI/CanvasScaler.h"

namespace Harvest {

class CanvasFixer : public Platform::Component {
public:
    void Start() override;

    /// The width-or-height match for a screen of this aspect ratio (width / height).
    static float MatchFor(float aspect);
    /// Degrees added to the main camera's field of view for this aspect ratio.
    static float FieldOfViewBonusFor(float aspect);

private:
    Platform::Ref<Platform::CanvasScaler> cs;
};

} // namespace Harvest
