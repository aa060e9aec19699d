/*
 * Turns the drag into a step of rotation and the body's facing into a velocity; a step whose body,
 * input handler or stats are absent is left out.
 */
#include "Scripts/Game/Player/Handlers/PlayerMovementHandler.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Transform.h"
#include "Scripts/Core/InputHandler.h"
#include "Scripts/Game/Player/PlayerStats.h"

#include <cmath>

namespace Harvest {

using namespace Platform;

Quaternion PlayerMovementHandler::FacingFor(Vector3 drag) {
    Vector3 d = Math::Normalize(drag);
    // Dragging straight up gives 90 - 90 = 0; dragging right gives 0 - 90 = -90, negated to a yaw
    // of 90.
    float angle = std::atan2(d.y, d.x) * Math::Rad2Deg - 90.f;
    return Math::Euler(0, -angle, 0);
}

void PlayerMovementHandler::Rotate() {
    Rigidbody* body = playerRigidBody.Get();
    InputHandler* input = InputHandler::I.Get();
    if (!body || !input) return;
    Quaternion target = FacingFor(input->GetInputPositionDifference());
    body->SetRotation(Math::Lerp(transform().Rotation(), target, Time::DeltaTime() * rotationSpeed));
}

void PlayerMovementHandler::MoveForward() {
    Rotate();
    Rigidbody* body = playerRigidBody.Get();
    PlayerStats* stats = PlayerStats::Instance();
    if (!body || !stats) return;
    Vector3 forward = body->transform().Forward();
    // Height is dropped so that a tilted body is not driven up or down.
    forward.y = 0;
    body->SetVelocity(forward * stats->movementSpeed);
}

void PlayerMovementHandler::StopMoving() {
    if (Rigidbody* body = playerRigidBody.Get()) body->SetVelocity(Vector3{0});
}

} // namespace Harvest
