#pragma once

#include "game/world/tasks/taskable_controller.h"

namespace Tarnmoor {

/// A task, and the station that asked for it. Both are empty for "no task".
struct OpenTask {
    Ref<TaskableController> Endpoint;
    std::shared_ptr<TaskData> Task;
};

/// The task board. In every frame it asks each station that has no open task whether it wants one.
/// A task stays, whatever becomes of its reason, until the employee who took it is through with it.
class TaskManager : public SingletonBase<TaskManager> {
public:
    void OnUpdate() override;

    void AddTaskable(TaskableController& taskable) { TaskableList.emplace_back(taskable); }
    /// The station of that role and kind that is nearest to the position, or without one the first to have joined.
    Ref<TaskableController> FindTaskable(TaskObjectType taskActionType, StackType stackType,
                                         std::optional<Vec3> positionToConsider = {}) const;
    Ref<TaskableController> FindBin(const Vec3& near) const {
        return FindTaskable(TaskObjectType::TRASH_DISPOSE, StackType::TRASH, near);
    }
    /// Whether there is such a station, and somebody could work it now.
    bool IsReady(TaskObjectType taskActionType, StackType stackType) const;

    static bool IsTaskableRegistered(const TaskableController& taskable) { return taskable.taskPlace.has_value(); }
    /// Does nothing without a task, or when the station has one open.
    void RegisterTask(TaskableController& taskable, std::shared_ptr<TaskData> taskData);
    void UnregisterTask(Ref<TaskableController> taskable);
    /// Of the free tasks that match, the one whose station is nearest to the position, or without one the one whose
    /// station was served longest ago. The caller marks it as taken.
    OpenTask GetTask(TaskType taskType, StackType stackType, TaskArea taskArea,
                     std::optional<Vec3> positionToConsider) const;
    /// The first open task that leads to `taskable`, or none.
    std::shared_ptr<TaskData> FindTaskVisiting(Ref<TaskableController> taskable) const;

private:
    std::vector<Ref<TaskableController>> TaskableList;
    std::vector<OpenTask> ActiveTasks;    ///< With gaps; among equals, the earlier place wins.
    std::vector<std::size_t> freePlaces;  ///< The gaps. The latest is filled first.
};

}  // namespace Tarnmoor
