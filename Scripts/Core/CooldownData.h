// CooldownData: one running cooldown. It copies the skill's actions and duration when it is made, so
// later changes to the skill affect only its next cooldown.
#pragma once

#include "Platform/Core/Function.h"
#include "Scripts/Core/IHasCooldown.h"

namespace Harvest {

class CooldownData {
public:
    explicit CooldownData(IHasCooldown& skill);

    /// Counts down by `deltaTime` (never below 0); true when the entry has run out.
    bool DecrementCooldown(float deltaTime);

    Platform::Action ActionToExecute;
    Platform::Action ActionToRedo;
    float RemainTime() const { return _remainTime; }

private:
    float _remainTime;
};

} // namespace Harvest
