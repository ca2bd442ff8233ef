#pragma once

#include "game/screens/hud/hud_markers.h"
#include "game/world/actors/worker.h"
#include "game/world/interaction/station_contracts.h"
#include "game/world/tasks/task_data.h"

namespace Tarnmoor {

/// A place where somebody orders a food and waits for it to be brought: a seat, or the drive-thru's window.
class OrderStation : public Station {
public:
    bool HasOrder = false;
    StackType OrderType = StackType::NONE;
    Ref<Transform> OrderInfoTransform;  ///< Where the order is shown.
    Tarnmoor::TaskArea TaskArea = Tarnmoor::TaskArea::NONE;

    void Describe(Fields& fields) override { fields("OrderInfoTransform", OrderInfoTransform)("TaskArea", TaskArea); }
    void OnCreate() override;
    void OnStart() override;

    void SetOrder();
    bool CanServe() const { return HasOrder; }
    /// Ends the order, which earns the café a review.
    void ServeFood(StackItem& food);

    float InteractionDuration() const override { return 0.3f; }
    bool CanInteract(InteractorController& interactor) override;
    void DoInteract(InteractorController& interactor) override;

    bool CanPerfomTaskable(Ref<TaskerController> tasker) override;
    void OnPerformTaskableApply(TaskerController& tasker) override;
    void OnPerformTaskableEnd(TaskerController& tasker) override;
    bool CanBuildTask() override;
    std::shared_ptr<TaskData> BuildTask() override;

protected:
    virtual StackType ChooseFood() const;
    /// What becomes of the food that has been brought.
    virtual void Receive(StackItem& food) = 0;

private:
    /// Tells the board, and any task that is on its way here, which food is wanted now.
    void Announce(StackType wanted) const;

    Ref<TaskableController> taskableController;  ///< May be missing.
    Ref<HUDOrderInfo> orderInfo;
};

}  // namespace Tarnmoor
