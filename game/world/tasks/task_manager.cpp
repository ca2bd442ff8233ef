/*
 * Keeps the board of open tasks. Each frame, OnUpdate asks the stations without a task whether
 * they want one, and RegisterTask gives it a place in ActiveTasks. The station remembers that
 * place in `taskPlace`, and UnregisterTask uses it to empty the place for reuse. Employees' jobs
 * are picked from the same list by GetTask.
 */
#include "game/world/tasks/task_manager.h"

#include "game/core/helpers/util.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<TaskManager> kTaskManager;

}  // namespace

void TaskManager::OnUpdate() {
    for (const Ref<TaskableController>& taskable : TaskableList) {
        // The order matters: a station that already has a task is not asked to build another.
        if (taskable && !IsTaskableRegistered(*taskable) && taskable->CanBuildTask())
            RegisterTask(*taskable, taskable->BuildTask());
    }
}

Ref<TaskableController> TaskManager::FindTaskable(TaskObjectType taskActionType, StackType stackType,
                                                  std::optional<Vec3> positionToConsider) const {
    const auto matches = [&](const TaskableController& taskable) {
        return taskable.TaskActionType == taskActionType && Matches(stackType, taskable.StackType);
    };
    // With a position the nearest match wins, without one the first in the list.
    if (positionToConsider) return Util::Nearest(TaskableList, *positionToConsider, matches);
    for (const Ref<TaskableController>& taskable : TaskableList) {
        if (taskable && matches(*taskable)) return taskable;
    }
    return {};
}

bool TaskManager::IsReady(TaskObjectType taskActionType, StackType stackType) const {
    const Ref<TaskableController> taskable = FindTaskable(taskActionType, stackType);
    // A null tasker asks about the station itself, whoever may come to work it.
    return taskable && taskable->CanPerformTaskable(nullptr);
}

void TaskManager::RegisterTask(TaskableController& taskable, std::shared_ptr<TaskData> taskData) {
    if (!taskData || IsTaskableRegistered(taskable)) return;
    // With places 0 to 2 all taken, place 3 is added and used at once. Otherwise the place freed
    // last is used first.
    if (freePlaces.empty()) {
        freePlaces.push_back(ActiveTasks.size());
        ActiveTasks.emplace_back();
    }
    taskable.taskPlace = freePlaces.back();
    freePlaces.pop_back();
    ActiveTasks[*taskable.taskPlace] = {taskable, std::move(taskData)};
}

void TaskManager::UnregisterTask(Ref<TaskableController> taskable) {
    if (!taskable || !taskable->taskPlace) return;
    // The place is emptied, not erased, because erasing would shift the places that other stations
    // remember. If 1 of 0 to 2 is freed, 2 stays valid and the next task gets 1.
    ActiveTasks[*taskable->taskPlace] = {};
    freePlaces.push_back(*taskable->taskPlace);
    taskable->taskPlace.reset();
}

OpenTask TaskManager::GetTask(TaskType taskType, StackType stackType, TaskArea taskArea,
                              std::optional<Vec3> positionToConsider) const {
    const auto rank = [&](const OpenTask& open) -> double {
        // The lowest rank wins: the nearest station, or else the one with the earliest
        // LastOccupiedTime. On a tie, the earlier place is kept.
        return positionToConsider ? Util::DistanceSqr(open.Endpoint->Position(), *positionToConsider)
                                  : open.Endpoint->LastOccupiedTime;
    };
    const OpenTask* best = nullptr;
    for (const OpenTask& open : ActiveTasks) {
        // An emptied place has no endpoint and no task, so the endpoint is tested before the task
        // is read.
        if (!open.Endpoint || open.Task->IsOccupied || open.Task->TaskType != taskType) continue;
        const bool isInArea = taskArea == TaskArea::NONE || open.Task->TaskArea == taskArea;
        if (isInArea && Matches(stackType, open.Task->StackType) && (!best || rank(open) < rank(*best))) best = &open;
    }
    return best ? *best : OpenTask();
}

std::shared_ptr<TaskData> TaskManager::FindTaskVisiting(Ref<TaskableController> taskable) const {
    for (const OpenTask& open : ActiveTasks) {
        // Tasks that an employee has already taken count too.
        if (open.Task && std::ranges::count(open.Task->TaskableSequence, taskable) > 0) return open.Task;
    }
    return nullptr;
}

}  // namespace Tarnmoor
