#include "Scripts/Core/CooldownData.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

CooldownData::CooldownData(IHasCooldown& skill) : _remainTime(skill.CooldownDuration()) {
    ActionToExecute = skill.ActionToExecute();
    ActionToRedo = skill.ActionToRedo();
    // A broken duration must not freeze the rhythm: NaN or infinite runs out at once.
    if (!std::isfinite(_remainTime)) _remainTime = 0;
}

bool CooldownData::DecrementCooldown(float deltaTime) {
    _remainTime = std::max(_remainTime - deltaTime, 0.f);
    return _remainTime == 0.f;
}

} // namespace Harvest
