/*
 * Turns how far a world-space canvas rises past a band's bottom edge into an alpha factor. Cases
 * that cannot be judged return 1, which leaves the canvas as it is. Otherwise both are compared in
 * screen pixels, and the share above the edge is eased and weighted by the band's group alpha.
 */
#include "Platform/UI/TopBandFade.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UI.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

float SmoothStep(float edge, float x) {
    float t = Math::Clamp01(x / edge);
    return t * t * (3 - 2 * t);
}

} // namespace

float TopBandFadeFactor(const Canvas& canvas, const Camera& camera) {
    const TopBandFade& fade = canvas.topBandFade;
    const RectTransform* band = fade.band.Get();
    if (!band || canvas.renderMode != RenderMode::WorldSpace || !band->gameObject().ActiveInHierarchy())
        return 1.f;
    float strength = UI::GetGroupState(*band).alpha;
    if (!(strength > 0)) return 1.f;
    const RectTransform* rect = RectTransform::Find(canvas.gameObject());
    if (!rect) return 1.f;

    Vector3 corners[4];
    band->GetWorldCorners(corners);
    float edge = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    rect->GetWorldCorners(corners);
    float low = INFINITY, high = -INFINITY;
    for (const Vector3& corner : corners) {
        Vector3 onScreen = camera.WorldToScreenPoint(corner);
        // A corner level with or behind the camera has no usable projection; the negated test also
        // catches NaN.
        if (!(onScreen.z > 0)) return 1.f;
        low = std::min(low, onScreen.y);
        high = std::max(high, onScreen.y);
    }
    // A sign seen edge-on has no height: it is either above the edge or below it.
    float above = high - low > 0.5f ? (high - edge) / (high - low) : (high > edge ? 1.f : 0.f);
    if (!Math::IsFinite(above)) return 1.f;
    // Zero, negative or NaN becomes 1, so SmoothStep never divides by zero.
    float share = fade.fadeShare > 0 ? std::min(fade.fadeShare, 1.f) : 1.f;
    // With share 0.5 and above 0.25, t is 0.5 and faded 0.5; a band at alpha 0.8 then gives 0.6.
    float faded = SmoothStep(share, std::max(above, 0.f));
    return 1.f - Math::Clamp01(strength) * faded;
}

} // namespace Platform
