/*
 * Finds the station on its own object at creation, and at the start enters it on the board that
 * gives employees their tasks.
 */
#include "game/world/tasks/taskable_controller.h"

#include "game/world/tasks/task_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<TaskableController> kTaskableController;

}  // namespace

void TaskableController::Describe(Fields& fields) {
    fields("TaskActionType", TaskActionType)("StackType", StackType)("TaskPoint", TaskPoint);
}

void TaskableController::OnCreate() {
    station = GetComponent<ITaskableObject>();
    if (!TaskPoint) TaskPoint = GetTransform();
}

void TaskableController::OnStart() {
    // Must come before joining the board, since the forwarding methods use the station without a
    // test.
    if (!station) throw Error("{} has no station for employees to work", Object().Path());
    TaskManager::Instance()->AddTaskable(*this);
}

}  // namespace Tarnmoor
