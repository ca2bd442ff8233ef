#pragma once

#include "game/world/actors/worker.h"

namespace Tarnmoor {

class CharacterMovementController;

/// The player as stations see them.
class InteractorController : public Worker {
public:
    int BaseStackCount = 3;
    int AdditionalStackCount = 0;   ///< From the capacity level.
    int StackCountMultiplier = 1;   ///< From the capacity boost.
    double LastOnInteractTime = 0;  ///< Game time of the last interaction, at whatever station.

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// How many items the player may carry. Stations check that before they hand one over.
    int StackCount() const { return StackCountMultiplier * (BaseStackCount + AdditionalStackCount); }
    bool IsMaxStack() const { return Stack->Count() >= StackCount(); }
    bool CanTake(StackType type) const { return !IsMaxStack() && Stack->CanAdd(type); }
    bool IsMoving() const;

    void StartInteract() const { PlayActingAnimation(); }
    void EndInteract() const { StopActingAnimation(); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation) override;

private:
    Ref<CharacterMovementController> movementController;
};

}  // namespace Tarnmoor
