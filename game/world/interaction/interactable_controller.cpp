/*
 * Runs a station's work timer from the zone beside it. OnCreate forwards the zone's enter and
 * leave events to the station; OnUpdate then adds time in each frame that the player may work, and
 * does one interaction once both duration and cooldown have passed.
 */
#include "game/world/interaction/interactable_controller.h"

#include "game/world/interaction/interactor_controller.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<InteractableController> kInteractableController;

}  // namespace

void InteractableController::Describe(Fields& fields) {
    fields("InteractArea", InteractArea)("CanMoveWithInteraction", CanMoveWithInteraction);
}

void InteractableController::OnCreate() {
    station = GetComponent<IInteractableObject>();
    if (!InteractArea || !station) return;
    // The zone sets its Interactor before it raises this event, so the handler can dereference it.
    InteractArea->OnInteractStart.Subscribe(this,
                                            [this] { station->OnEnterInteractionArea(*InteractArea->Interactor); });
    InteractArea->OnInteractEnd.Subscribe(this, [this] { station->OnLeaveInteractionArea(); });
}

void InteractableController::OnUpdate() {
    if (!InteractArea || !InteractArea->IsInteracting || !station) return;
    InteractorController& interactor = *InteractArea->Interactor;
    // When an employee finishes the job first, the player must be let go too, or would mop and brew for ever.
    if (!station->CanInteract(interactor) || (interactor.IsMoving() && !CanMoveWithInteraction))
        return StopTimer(interactor);

    if (!std::exchange(isInteracting, true)) station->OnStartInteraction(interactor);
    interactTimer += Time::Delta();
    station->SetTaskableProgress(interactTimer);
    const bool isRested = Time::Now() - interactor.LastOnInteractTime > station->InteractorCooldown();
    // With a duration of 1 and a cooldown of 3, the timer runs on past 1 until more than 3 seconds
    // separate this interaction from the last.
    if (interactTimer <= station->InteractionDuration() || !isRested) return;

    interactTimer = 0;
    interactor.LastOnInteractTime = Time::Now();
    station->DoInteract(interactor);
    // Clearing the flag here makes the next frame's work report a new start, so each interaction
    // has its own start and end.
    StopTimer(interactor);
    InteractArea->OnInteracted.Raise();
}

void InteractableController::StopTimer(InteractorController& interactor) {
    if (std::exchange(isInteracting, false)) station->OnEndInteraction(interactor);
}

}  // namespace Tarnmoor
