#pragma once

#include "game/screens/hud/hud_markers.h"
#include "game/world/actors/worker.h"
#include "game/world/stations/money_pile.h"

namespace Tarnmoor {

/// Customers pay to use it, and each leaves it to be mopped before the next can.
class Toilet : public Station {
public:
    static constexpr int kFee = 10;

    float CleanTime = 3;  ///< Seconds.
    bool IsDirty = false;
    bool IsUsing = false;  ///< From the moment a customer sets off towards it.
    Ref<SceneObject> Trash, Mop, CleaningSign;
    Ref<Transform> Door;  ///< The leaf. It is closed at the local angles (-90, 0, 0), and open at (-90, 90, 0).
    Ref<Transform> ProgressBarTarget;
    Ref<Transform> AnimationPlayPoint;  ///< Where whoever mops stands.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    bool CanUse() const { return !IsDirty && !IsUsing && Object().IsActiveInHierarchy(); }
    void Use() { IsUsing = true; }
    void CloseDoor() { StartRoutine(SwingDoor(openRotation, closedRotation)); }
    void OpenDoor() { StartRoutine(SwingDoor(closedRotation, openRotation)); }
    void Leave();
    void CleanStart() const;
    void Clean();

    float InteractionDuration() const override { return CleanTime; }
    bool CanInteract(InteractorController&) override { return IsDirty; }
    void OnStartInteraction(InteractorController& interactor) override;
    void DoInteract(InteractorController&) override { Clean(); }
    void OnEndInteraction(InteractorController& interactor) override;
    void SetTaskableProgress(float progress) override { progressBar->SetValue(progress / CleanTime); }

    bool CanPerfomTaskable(Ref<TaskerController>) override { return IsDirty; }
    void OnPerformTaskableStart(TaskerController& tasker) override;
    void OnPerformTaskableApply(TaskerController&) override { Clean(); }
    void OnPerformTaskableEnd(TaskerController& tasker) override;
    bool CanBuildTask() override { return IsDirty; }
    std::shared_ptr<TaskData> BuildTask() override;

private:
    static constexpr float rotationSpeed = 0.5f;  ///< Seconds for one swing of the door.

    Routine SwingDoor(Quat from, Quat to);
    void BeginMopping(Worker& worker) const;
    void EndMopping(Worker& worker) const;

    Ref<MoneyPile> moneyPile;  ///< Without one, a visit is free.
    Ref<HUDCircleProgressBar> progressBar;
    Quat closedRotation = FromEuler({-90, 0, 0});
    Quat openRotation = FromEuler({-90, 90, 0});
};

}  // namespace Tarnmoor
