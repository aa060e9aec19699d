/*
 * Start works out width over height once and feeds it to two threshold functions, one for the
 * canvas scaler and one for the main camera, skipping either when it is absent.
 */
#include "Scripts/Helpers/UI/CanvasFixer.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"

namespace Harvest {

// A 1080 x 1920 screen gives 0.5625 and so a match of 0.5.
float CanvasFixer::MatchFor(float aspect) {
    if (aspect < 0.56f) return 0.f;
    if (aspect < 0.624f) return 0.5f;
    return 1.f;
}

float CanvasFixer::FieldOfViewBonusFor(float aspect) {
    return aspect < 0.56f ? 8.f : 0.f;
}

void CanvasFixer::Start() {
    cs = GetComponent<Platform::CanvasScaler>();
    // Both sizes become floats first, as integer division would give 0 for a portrait screen.
    float aspect =
        static_cast<float>(Platform::Screen::Width()) / static_cast<float>(Platform::Screen::Height());
    if (auto* camera = Platform::Camera::Main()) camera->fieldOfView += FieldOfViewBonusFor(aspect);
    if (auto* scaler = cs.Get()) scaler->matchWidthOrHeight = MatchFor(aspect);
}

} // namespace Harvest
