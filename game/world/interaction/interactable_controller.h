#pragma once

#include "game/world/interaction/interact_area.h"
#include "game/world/interaction/station_contracts.h"

namespace Tarnmoor {

/// The timer of the station beside it. It runs while the player stands in the zone, and keeps its progress meanwhile.
class InteractableController : public Component {
public:
    Ref<Tarnmoor::InteractArea> InteractArea;
    bool CanMoveWithInteraction = false;  ///< The timer runs even while the player walks.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void StopTimer(InteractorController& interactor);

    Ref<IInteractableObject> station;
    float interactTimer = 0;  ///< Seconds.
    bool isInteracting = false;
};

}  // namespace Tarnmoor
