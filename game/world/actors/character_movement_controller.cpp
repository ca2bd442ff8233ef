/*
 * Turns the input axes into a walk relative to the camera, adds gravity and hands both to the
 * character controller in a single move. The facing and the animation speed are derived
 * afterwards.
 */
#include "game/world/actors/character_movement_controller.h"

#include "platform/ad_services/service_screen.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<CharacterMovementController> kCharacterMovementController;

}  // namespace

void CharacterMovementController::Describe(Fields& fields) {
    fields("BaseMoveSpeed", BaseMoveSpeed)("RotateSpeed", RotateSpeed)("xAxis", xAxis)("zAxis", zAxis);
}

void CharacterMovementController::OnCreate() {
    controller = GetComponent<CharacterController>();
    animator = GetComponentInChildren<Animator>();
}

void CharacterMovementController::OnUpdate() {
    const float seconds = Time::Delta();
    const Vec3 steering{CurrentInput().Axis(xAxis), 0, CurrentInput().Axis(zAxis)};
    // Stick up, (0, 0, 1), becomes about (0.71, 0, 0.71) after the turn by 45 degrees. An open
    // service screen stops the steering, but gravity below still applies.
    movement = ServiceScreen::IsAnyOpen() ? Vec3(0) : AngleAxis(kViewHeading, kUp) * Normalized(steering);

    if (controller->IsGrounded() && verticalVelocity < 0) verticalVelocity = 0;
    verticalVelocity += kGravity.y * seconds;
    controller->Move((movement * MoveSpeed() + kUp * verticalVelocity) * seconds);

    // Without steering there is no direction to look in, so the last facing is kept. At 360
    // degrees per second a quarter turn takes 0.25 seconds.
    if (IsMoving())
        GetTransform().SetRotation(
            RotateTowards(GetTransform().Rotation(), LookRotation(movement), RotateSpeed * seconds));
    // Uses the velocity the controller reports rather than the steered speed, so the animation can
    // tell walking from pushing against a wall.
    if (animator) animator->SetFloat("MoveSpeed", glm::length(Flat(controller->Velocity())));
}

}  // namespace Tarnmoor
