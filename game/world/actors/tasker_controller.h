#pragma once

#include "game/world/actors/nav_mesh_controller.h"
#include "game/world/actors/worker.h"
#include "game/world/tasks/task_manager.h"

namespace Tarnmoor {

/// An employee. It takes a batch of tasks from the board, does the first step of each, then the second of each and so
/// on, and goes back to where it was hired.
class TaskerController : public Worker {
public:
    Tarnmoor::TaskType TaskType = Tarnmoor::TaskType::COOK;
    Tarnmoor::TaskArea TaskArea = Tarnmoor::TaskArea::NONE;
    Tarnmoor::StackType StackType = Tarnmoor::StackType::NONE;  ///< The only kind it deals with, if any.
    float MoveSpeed = 1.4f;                                     ///< Metres per second, before upgrades.
    bool UseAdditionalStackCount = false;                       ///< Upgrades make its batches larger.
    int AdditionalStackCount = 0;
    bool MoveToRestArea = true;
    Ref<Platform::Animator> Animator;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { UpdateStats(); }
    void OnUpdate() override;

    /// Reads the stat level of its job.
    void UpdateStats();
    bool IsMoving() const { return nevMeshController->IsMoving(); }
    bool HasArrived() const { return nevMeshController->HasArrived(); }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation) override {
        nevMeshController->Warp(position, rotation);
    }

private:
    void PickTasks();
    std::vector<OpenTask> TakeFromBoard() const;
    /// For what it carries and nobody wants. Empty when the café has no bin.
    std::vector<OpenTask> PlanThrowingAway() const;
    Routine RunBatch(std::vector<OpenTask> tasks);
    /// Walks to the station and works it, unless that becomes pointless on the way.
    Routine MoveToTask(Ref<TaskableController> station);
    void Rest();
    void Fidget();

    int maxHandlingTaskCount = 1;
    bool processOnlySameStackTypeTasks = false;

    Ref<NavMeshController> nevMeshController;
    Vec3 spawnPoint;
    RoutineHandle batch;
    bool isTasking = false;  ///< From the start of a batch until it is back at its rest spot.
    float boringTime = 10;   ///< Seconds of rest between two fidgets.
    float boringTimer = 0;
};

}  // namespace Tarnmoor
