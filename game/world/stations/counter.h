#pragma once

#include "game/screens/hud/hud_markers.h"
#include "game/world/actors/customer_controller.h"
#include "game/world/stations/money_pile.h"
#include "game/world/stations/visitor_queue.h"
#include "game/world/tasks/task_data.h"

namespace Tarnmoor {

/// Where customers queue. Working it sends the first of them to the nearest free seat of its area, for a fee.
class Counter : public Station {
public:
    static constexpr int kSeatingFee = 5;

    Tarnmoor::TaskType TaskType = Tarnmoor::TaskType::HANDLE_PAYMENT;
    Tarnmoor::TaskObjectType TaskObjectType = Tarnmoor::TaskObjectType::COUNTER;  ///< Its own role on the board.
    Tarnmoor::TaskArea TaskArea = Tarnmoor::TaskArea::NONE;
    Ref<Tarnmoor::MoneyPile> MoneyPile;      ///< Without one, seating is free.
    VisitorQueue<CustomerController> Queue;  ///< It needs six points or more.
    float OrderInterval = 1;                 ///< Seconds for one customer.
    Ref<Transform> ProgressBarTarget;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Whether a customer waits at the head and there is a seat for them.
    bool CanOrder();
    void HandleOrder();

    float InteractionDuration() const override { return OrderInterval; }
    bool CanInteract(InteractorController&) override { return CanOrder(); }
    void OnStartInteraction(InteractorController&) override { progressBar->Show(); }
    void DoInteract(InteractorController& interactor) override;
    void SetTaskableProgress(float progress) override { progressBar->SetValue(progress / OrderInterval); }

    bool CanPerfomTaskable(Ref<TaskerController>) override { return CanOrder(); }
    void OnPerformTaskableStart(TaskerController&) override { progressBar->Show(); }
    void OnPerformTaskableApply(TaskerController&) override { HandleOrder(); }
    bool CanBuildTask() override { return CanOrder(); }
    std::shared_ptr<TaskData> BuildTask() override;

private:
    Ref<AudioSource> operationSound;
    Ref<HUDCircleProgressBar> progressBar;
    int spawnCount = 0;  ///< Of the customers who started inside the queue.
};

}  // namespace Tarnmoor
