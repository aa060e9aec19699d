// HealthbarController: keeps the world-space health bar over the player, at its own height.
#pragma once

#include "Platform/Core/Component.h"

namespace Harvest {

class HealthbarController : public Platform::Component {
public:
    void LateUpdate() override;
};

} // namespace Harvest
