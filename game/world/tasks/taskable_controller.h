#pragma once

#include "game/world/interaction/station_contracts.h"
#include "game/world/tasks/task_data.h"

namespace Tarnmoor {

/// Puts the station beside it on the task board, once an unlock has switched it on.
class TaskableController : public Component {
public:
    TaskObjectType TaskActionType = TaskObjectType::INGREDIENT_TAKE_OUT;
    Tarnmoor::StackType StackType = Tarnmoor::StackType::NONE;  ///< What the station deals in; at a seat, the order.
    Ref<Transform> TaskPoint;                                   ///< Where employees stand; by default the station.
    double LastOccupiedTime = 0;                                ///< Game time at which its last task was taken.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

    float TaskDuration() const { return station->TaskDuration(); }
    bool CanBuildTask() const { return station->CanBuildTask(); }
    std::shared_ptr<TaskData> BuildTask() const { return station->BuildTask(); }
    bool CanPerformTaskable(Ref<TaskerController> tasker) const { return station->CanPerfomTaskable(tasker); }
    void OnPerformTaskableStart(TaskerController& tasker) const { station->OnPerformTaskableStart(tasker); }
    void OnPerformTaskableApply(TaskerController& tasker) const { station->OnPerformTaskableApply(tasker); }
    void OnPerformTaskableEnd(TaskerController& tasker) const { station->OnPerformTaskableEnd(tasker); }
    void SetTaskableProgress(float progress) const { station->SetTaskableProgress(progress); }

private:
    friend class TaskManager;

    Ref<ITaskableObject> station;
    std::optional<std::size_t> taskPlace;  ///< Of its open task on the board.
};

}  // namespace Tarnmoor
