/*
 * Combines saved stat levels with temporary boosts and writes the result into the movement and
 * interactor components. UpdateStats is the one place where these numbers are put together; it
 * runs at start, after each upgrade, and when a boost begins or ends. A boost is a coroutine that
 * changes one field and waits for its countdown, which OnUpdate lowers and ApplyBuff raises.
 */
#include "game/world/actors/player_controller.h"

#include "game/core/config.h"
#include "game/core/progression/game_manager.h"
#include "game/world/actors/character_movement_controller.h"
#include "game/world/interaction/interactor_controller.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<PlayerController> kPlayerController;

}  // namespace

void PlayerController::Describe(Fields& fields) {
    fields("CharacterMovementController", CharacterMovementController);
    fields("InteractorController", InteractorController)("Animator", Animator);
    fields("speedBuffEffect", speedBuffEffect)("capacityBuffEffect", capacityBuffEffect);
    fields("rightSkate", rightSkate)("leftSkate", leftSkate)("rightToe", rightToe)("leftToe", leftToe);
}

void PlayerController::OnCreate() {
    if (!CharacterMovementController)
        CharacterMovementController = GetComponent<Tarnmoor::CharacterMovementController>();
    if (!InteractorController) InteractorController = GetComponent<Tarnmoor::InteractorController>();
    GameManager::Instance()->OnUpgrade.Subscribe(this, &PlayerController::UpdateStats);
}

void PlayerController::OnStart() {
    rightSkateInstance = PutOnSkate(rightSkate, rightToe);
    leftSkateInstance = PutOnSkate(leftSkate, leftToe);
    UpdateStats();
}

void PlayerController::OnUpdate() {
    if (remainingSpeedBuffTime > 0) remainingSpeedBuffTime -= Time::Delta();
    if (remainingCapacityBuffTime > 0) remainingCapacityBuffTime -= Time::Delta();
}

// Recomputes everything from levels and boost fields instead of adjusting the old values, so it
// can be called repeatedly without adding a bonus twice.
void PlayerController::UpdateStats() const {
    const GameManager& hub = *GameManager::Instance();
    const auto speedLevel = static_cast<float>(hub.GetStatLevel(StatType::MoveSpeed));
    CharacterMovementController->AdditionalMoveSpeed = speedLevel * Config::SpeedMultiplier + buffMoveSpeed;
    InteractorController->AdditionalStackCount = hub.GetStatLevel(StatType::Capacity) * Config::CapacityMultiplier;
    InteractorController->StackCountMultiplier = buffCapacityMultiplier;
}

template <class T>
Routine PlayerController::Boost(T PlayerController::*effect, T boosted, float PlayerController::*remainingTime) {
    // Keeps the unboosted value in the coroutine, to be restored below. This relies on one run per
    // effect at a time: a second would save the boosted value as the usual one.
    const T usual = std::exchange(this->*effect, boosted);
    UpdateStats();
    co_await Until([&] { return this->*remainingTime <= 0; });
    this->*effect = usual;
    UpdateStats();
}

void PlayerController::ApplyBuff(ItemType type, float time) {
    using Self = PlayerController;
    if (type == ItemType::MoveSpeed) {
        // The time is added before the coroutine starts, or its wait would find nothing left and
        // end. A running boost only gains time: 10 seconds left plus 30 makes 40, at the same
        // strength.
        remainingSpeedBuffTime += time;
        if (speedBoost) return;
        speedBoost = StartRoutine(Boost(&Self::buffMoveSpeed, Config::BuffSpeed, &Self::remainingSpeedBuffTime));
    } else if (type == ItemType::Capacity) {
        remainingCapacityBuffTime += time;
        if (capacityBoost) return;
        capacityBoost = StartRoutine(
            Boost(&Self::buffCapacityMultiplier, Config::BuffCapacityMultiplier, &Self::remainingCapacityBuffTime));
    }
}

bool PlayerController::CheckMoveInput() const {
    return CharacterMovementController->IsMoving();
}

Ref<SceneObject> PlayerController::PutOnSkate(const Template<>& skate, Ref<SceneObject> toe) const {
    // Either part may be unset, in which case the player simply goes without that skate.
    if (!skate || !toe) return {};
    const Ref<SceneObject> instance = skate.Instantiate(toe);
    instance->SetActive(speedBuffEffect && speedBuffEffect->IsActive());
    return instance;
}

}  // namespace Tarnmoor
