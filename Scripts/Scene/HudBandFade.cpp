/*
 * Links a canvas to the display's band once, so the display must exist first.
 */
#include "Scripts/Scene/HudBandFade.h"

#include "Scripts/Core/UIManager.h"

namespace Harvest {

void FadeUnderHudBand(Platform::Canvas& canvas) {
    if (UIManager* ui = UIManager::I.Get())
        canvas.topBandFade = {ui->hud.topBand, ui->hud.tuning.signFadeShare};
}

} // namespace Harvest
