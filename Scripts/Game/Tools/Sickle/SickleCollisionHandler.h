// SickleCollisionHandler: sits on the sickle's hit volume, a trigger that the swing switches on for its
// active part. Whatever plant block or enemy enters the volume takes the sickle's damage and heaviness
// as they stand at that moment; produce drops and everything else pass untouched. A target that stays
// in reach is hit once per swing, because the volume is switched off between swings.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Physics/Collider.h"

namespace Harvest {

class SickleCollisionHandler : public Platform::Component {
public:
    void OnTriggerEnter(Platform::Collider& other) override;
};

} // namespace Harvest
