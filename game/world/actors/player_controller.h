#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"

namespace Tarnmoor {

class CharacterMovementController;
class InteractorController;

/// Turns the player's stat levels and boosts into speed and carrying capacity.
class PlayerController : public Component {
public:
    Ref<Tarnmoor::CharacterMovementController> CharacterMovementController;  ///< By default on the same object.
    Ref<Tarnmoor::InteractorController> InteractorController;
    Ref<Platform::Animator> Animator;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void UpdateStats() const;
    /// Starts the speed or capacity boost, or makes the running one last `time` seconds longer.
    void ApplyBuff(ItemType type, float time);
    /// Whether the player is steering.
    bool CheckMoveInput() const;

private:
    /// Holds `effect` at `boosted` until `remainingTime` has run out.
    template <class T>
    Routine Boost(T PlayerController::*effect, T boosted, float PlayerController::*remainingTime);
    Ref<SceneObject> PutOnSkate(const Template<>& skate, Ref<SceneObject> toe) const;

    Ref<SceneObject> speedBuffEffect, capacityBuffEffect;
    Template<> rightSkate, leftSkate;
    Ref<SceneObject> rightToe, leftToe;
    Ref<SceneObject> rightSkateInstance, leftSkateInstance;

    float buffMoveSpeed = 0;
    int buffCapacityMultiplier = 1;
    float remainingSpeedBuffTime = 0;  ///< Seconds.
    float remainingCapacityBuffTime = 0;
    RoutineHandle speedBoost, capacityBoost;
};

}  // namespace Tarnmoor
