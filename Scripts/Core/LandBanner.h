// LandBanner: the ribbon across the upper screen that names a land as it opens ("NEW LAND!" or the
// land's own name): it pops in, stays a while and fades out, over play that goes on under it; it takes
// no touches. It lives on the in-game panel, so the other screens hide it. Depends on UI and the tweens.
#pragma once

#include "Platform/Core/Transform.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Scripts/Core/Content/LandTuning.h"
#include "Scripts/Helpers/Singleton.h"

#include <string>

namespace Harvest {

class LandBanner : public Singleton<LandBanner> {
public:
    /// Fades the whole banner.
    Platform::Ref<Platform::CanvasGroup> group;
    /// The ribbon that pops in.
    Platform::Ref<Platform::Transform> ribbon;
    /// The words on it.
    Platform::Ref<Platform::Text> label;
    /// Its default words and timings.
    LandBannerLook look;

    /// Builds the banner, hidden, under `panel` (the in-game panel).
    static LandBanner& Build(Platform::Transform& panel, const LandBannerLook& look);

    /// Shows `name` on the banner of the scene, or the banner's own words when it is empty; a banner
    /// still showing starts over with the new name. Without a banner in the scene nothing shows.
    static void Show(const std::string& name);

    /// Whether the banner is up (popping in, staying or fading).
    bool IsShowing() const;
    /// The words it shows or last showed.
    const std::string& Words() const;

private:
    void Present(const std::string& name);

    /// A dark copy of the words under them, so they read over the bright ribbon.
    Platform::Ref<Platform::Text> _shadow;
    Platform::Sequence _showing;
};

} // namespace Harvest
