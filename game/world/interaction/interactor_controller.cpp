/*
 * Lets stations ask whether the player moves, and lets others place the player, by passing both on
 * to the CharacterMovementController. OnCreate looks that component up and must run first; it has
 * to exist, because neither call checks for it.
 */
#include "game/world/interaction/interactor_controller.h"

#include "game/world/actors/character_movement_controller.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<InteractorController> kInteractorController;

}  // namespace

void InteractorController::Describe(Fields& fields) {
    Worker::Describe(fields("BaseStackCount", BaseStackCount));
}

void InteractorController::OnCreate() {
    Worker::OnCreate();
    movementController = GetComponent<CharacterMovementController>();
}

bool InteractorController::IsMoving() const {
    return movementController->IsMoving();
}

void InteractorController::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    movementController->Warp(position, rotation);
}

}  // namespace Tarnmoor
