#pragma once

#include "game/screens/hud/hud_markers.h"
#include "game/world/actors/worker.h"
#include "game/world/interaction/station_contracts.h"

namespace Tarnmoor {

/// Turns an ingredient from its tray into a food, in the hands of whoever works it. A cook that is walked away from
/// waits for the next worker, and takes no second ingredient.
class CookingMachine : public Station {
public:
    Ref<BaseStack> Stack;  ///< The tray's.
    Template<StackItem> FoodTemplate;
    float CookingTime = 1;                    ///< Seconds; taken from the catalogue at the start of each cook.
    Ref<Platform::Animator> Animator;         ///< By default the first below it.
    Asset<AnimationClip> CharacterAnimation;  ///< What the worker does meanwhile.
    Asset<AnimationClip> MachineAnimation;
    Ref<Transform> AnimationPlayPoint;  ///< Where the worker stands.
    Ref<Transform> JumpPoint;           ///< Where the food appears.
    Ref<Transform> ProgressBarTarget;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    bool CanCooking() const { return isCooking || Stack->Count() > 0; }
    /// Begins a cook, or goes on with the one under way.
    void StartCooking();
    void PauseCooking() const { SetRunning(false); }
    /// Ends the cook, and throws the food onto `stack`.
    void GetCooking(BaseStack& stack);

    float InteractionDuration() const override { return CookingTime; }
    /// The player needs both hands free.
    bool CanInteract(InteractorController& interactor) override;
    void OnEnterInteractionArea(InteractorController& interactor) override;
    void OnStartInteraction(InteractorController& interactor) override;
    void DoInteract(InteractorController& interactor) override;
    void OnEndInteraction(InteractorController& interactor) override;
    void SetTaskableProgress(float progress) override { progressBar->SetValue(progress / CookingTime); }

    bool CanPerfomTaskable(Ref<TaskerController>) override { return CanCooking(); }
    void OnPerformTaskableStart(TaskerController& tasker) override;
    void OnPerformTaskableApply(TaskerController& tasker) override;
    void OnPerformTaskableEnd(TaskerController& tasker) override;
    bool CanBuildTask() override;
    std::shared_ptr<TaskData> BuildTask() override;

private:
    void BeginWork(Worker& worker);
    void SetRunning(bool isRunning) const;

    Ref<AudioSource> operationSound;  ///< Runs while the player works it.
    Ref<HUDCircleProgressBar> progressBar;
    bool isCooking = false;  ///< An ingredient has gone in, and its food has not come out.
};

}  // namespace Tarnmoor
