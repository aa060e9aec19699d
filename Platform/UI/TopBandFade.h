// TopBandFade: lets a world-space canvas (a sign standing in the world) fade out where it passes under a
// band across the top of the screen's interface, such as a heads-up display's top bar, instead of
// showing through it or being cut by it. The fade follows the canvas's place on screen against the
// band's bottom edge: clear of it the canvas draws as it is; as more of its height on screen rises above
// the edge it grows fainter, smoothly, and is gone once `fadeShare` of it has. A band that is hidden
// (inactive, or faded out by its canvas groups) hides nothing. Depends on Core, Render (the camera)
// and the UI's rect transforms and canvas groups.
#pragma once

#include "Platform/Core/Object.h"

namespace Platform {

class Camera;
class Canvas;
class RectTransform;

struct TopBandFade {
    /// The screen-space element that spans the band; none turns the fade off.
    Ref<RectTransform> band;
    /// Share (0..1] of the canvas's height on screen above the band's bottom edge at which it is gone.
    float fadeShare = 0.5f;
};

/// The factor, 0..1, on the alphas of everything `canvas` draws when seen through `camera`: 1 without a
/// band, for a hidden band, for a screen-space canvas, and for a canvas that is partly behind the camera.
float TopBandFadeFactor(const Canvas& canvas, const Camera& camera);

} // namespace Platform
