// PlayerMovementHandler: moves the player's body. On each run request it turns the body a step toward
// the joystick's direction and sets its velocity along the facing at the player's speed; the joystick
// only turns the player, who always runs straight ahead. On a stop request the velocity goes to zero.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Physics/Rigidbody.h"
#include "Scripts/Core/Content/TuningContent.h"

namespace Harvest {

class PlayerMovementHandler : public Platform::Component {
public:
    Platform::Ref<Platform::Rigidbody> playerRigidBody;
    /// Per second: how fast the facing follows the joystick direction.
    float rotationSpeed = PlayerTuning{}.rotationSpeed;

    /// Turns toward the drag direction, then runs along the facing.
    void MoveForward();
    /// Velocity zero; the facing stays.
    void StopMoving();

    /// The facing (rotation about the vertical axis) for a drag vector in screen pixels.
    static Platform::Quaternion FacingFor(Platform::Vector3 drag);

private:
    void Rotate();
};

} // namespace Harvest
