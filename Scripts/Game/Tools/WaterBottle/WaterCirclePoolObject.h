// WaterCirclePoolObject: the pool side of a water circle. Handed out, it shows and grows to the skill's
// effect radius; done, it shrinks to nothing and hides. A circle handed out again while still on the
// ground starts over: its earlier wait and scale tweens end.
#pragma once

#include "Platform/Tween/Tween.h"
#include "Scripts/Helpers/Pooling/PoolObject.h"

namespace Harvest {

class WaterCircle;

class WaterCirclePoolObject final : public PoolObject {
public:
    /// Seconds of the growth and of the shrink.
    static constexpr float GrowDuration = 0.5f;
    static constexpr float ShrinkDuration = 1.f;

    /// The circle on the same object.
    Platform::Ref<WaterCircle> waterCircleController;

    void OnCreated() override;
    /// Shows and grows from the present scale to the skill's effect radius.
    void OnSpawn() override;
    /// Shrinks to nothing, then hides. A growth still running ends here: the shrink wins.
    void OnDeactivate() override;
    WaterCircle* GetWaterCircleController() const { return waterCircleController.Get(); }

private:
    void KillScaleTweens();

    Platform::TweenHandle _grow;
    Platform::TweenHandle _shrink;
};

} // namespace Harvest
