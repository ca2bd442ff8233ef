/*
 * Runs an employee as a loop driven by OnUpdate: whenever no batch is running, PickTasks looks for
 * work and starts RunBatch, which goes through the stations with MoveToTask. Work from the board
 * comes first, then throwing away leftovers, then rest. The batch handle keeps a second batch from
 * starting, while isTasking also covers the walk home and holds back fidgeting. Upgrades change
 * speed and batch size through UpdateStats, which needs the navigation component found in
 * OnCreate.
 */
#include "game/world/actors/tasker_controller.h"

#include "game/core/config.h"
#include "game/core/progression/game_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<TaskerController> kTaskerController;

constexpr float kRestHeading = -135;  ///< Facing the camera.

float DrawBoringTime() {
    return Random::Range(10.0f, 20.0f);
}

// Jobs other than delivering and cleaning all share the server level.
StatType StatOf(TaskType job) {
    if (job == TaskType::DELIVER) return StatType::EmployeeLoader;
    return job == TaskType::CLEAN ? StatType::EmployeeCleaner : StatType::EmployeeServer;
}

bool CanBeWalkedTo(Ref<TaskableController> station) {
    if (!station) {
        Log::Error("Taskable이 null입니다: ");
    } else if (!station->TaskPoint) {
        Log::Error("TaskPoint가 null입니다: {}", station->Name());
    }
    return station && station->TaskPoint;
}

}  // namespace

void TaskerController::Describe(Fields& fields) {
    Worker::Describe(fields);
    fields("TaskType", TaskType)("TaskArea", TaskArea)("StackType", StackType)("MoveSpeed", MoveSpeed);
    fields("maxHandlingTaskCount", maxHandlingTaskCount)("UseAdditionalStackCount", UseAdditionalStackCount);
    fields("processOnlySameStackTypeTasks", processOnlySameStackTypeTasks);
    fields("MoveToRestArea", MoveToRestArea)("Animator", Animator);
}

void TaskerController::OnCreate() {
    Worker::OnCreate();
    nevMeshController = GetComponent<NavMeshController>();
    // The place where it stands at creation becomes its rest spot.
    spawnPoint = Position();
    boringTime = DrawBoringTime();
    GameManager::Instance()->OnUpgrade.Subscribe(this, &TaskerController::UpdateStats);
}

void TaskerController::OnUpdate() {
    Worker::OnUpdate();
    if (!batch) PickTasks();
    if (!isTasking) Fidget();
}

void TaskerController::UpdateStats() {
    // The levels take turns: an odd one adds speed, an even one a task.
    const int level = GameManager::Instance()->GetStatLevel(StatOf(TaskType));
    // Integer division splits the level: level 5 gives 2 extra tasks and 3 speed steps. The extra
    // tasks count only when UseAdditionalStackCount is set.
    AdditionalStackCount = level / 2;
    const int speedSteps = level - AdditionalStackCount;
    nevMeshController->SetMoveSpeed(MoveSpeed + static_cast<float>(speedSteps) * Config::EmployeeSpeedMultiplier);
}

void TaskerController::PickTasks() {
    std::vector<OpenTask> tasks = TakeFromBoard();
    if (tasks.empty() && Stack->Count() > 0) tasks = PlanThrowingAway();
    // With nothing to do this runs again each frame, which is how the walk home gets noticed as
    // finished.
    if (tasks.empty()) return Rest();
    batch = StartRoutine(RunBatch(std::move(tasks)));
}

std::vector<OpenTask> TaskerController::TakeFromBoard() const {
    std::vector<OpenTask> tasks;
    // Goods already in hand decide what to look for, ahead of the configured type; the stack is
    // peeked at only when it holds something.
    Tarnmoor::StackType wanted = Stack->Count() > 0 ? Stack->PeekItem()->Type : StackType;
    const int taskCount = maxHandlingTaskCount + (UseAdditionalStackCount ? AdditionalStackCount : 0);
    while (std::ssize(tasks) < taskCount) {
        // The first is the one that has waited longest; each further one lies near the one before.
        std::optional<Vec3> near;
        if (!tasks.empty()) near = tasks.back().Endpoint->Position();
        const OpenTask open = TaskManager::Instance()->GetTask(TaskType, wanted, TaskArea, near);
        // A board that runs out early just makes a smaller batch.
        if (!open.Task) break;
        if (processOnlySameStackTypeTasks) wanted = open.Task->StackType;
        // Claimed here, before the coroutine starts, so that the mark is in place during the next
        // search.
        open.Task->IsOccupied = true;
        open.Endpoint->LastOccupiedTime = Time::Now();
        tasks.push_back(open);
    }
    return tasks;
}

std::vector<OpenTask> TaskerController::PlanThrowingAway() const {
    const Ref<TaskableController> bin = TaskManager::Instance()->FindBin(Position());
    if (!bin) return {};
    bin->LastOccupiedTime = Time::Now();
    return {{.Task = MakeTask(
                 {.TaskType = TaskType::THROW_UNUSED_ITEM, .StackType = StackType::NONE, .TaskableSequence = {bin}})}};
}

Routine TaskerController::RunBatch(std::vector<OpenTask> tasks) {
    isTasking = true;
    Animator->SetTrigger("Reset");
    std::size_t stepCount = 0;
    // Sequences may differ in length; the longest sets the number of rounds, and shorter ones sit
    // out the later rounds.
    for (const OpenTask& open : tasks) stepCount = std::max(stepCount, open.Task->TaskableSequence.size());

    for (std::size_t step = 0; step < stepCount; ++step) {
        for (const OpenTask& open : tasks) {
            if (step >= open.Task->TaskableSequence.size()) continue;
            const Ref<TaskableController> station = open.Task->TaskableSequence[step];
            // A station that cannot be reached costs only this step; the rest of the batch goes
            // on.
            if (!CanBeWalkedTo(station)) continue;
            // The first step fetches something, which it may have in its hands already. A bin is no such place.
            const bool isFetching = step == 0 && open.Task->TaskType != TaskType::THROW_UNUSED_ITEM;
            // With two tasks and one matching item in hand, the first fetch still takes place; if
            // that brings the count to two, the second is skipped.
            if (isFetching && Stack->CountOfType(station->StackType) >= std::ssize(tasks)) continue;
            co_await MoveToTask(station);
        }
    }

    // Tasks leave the board only after the last round, including those with skipped steps.
    for (const OpenTask& open : tasks) TaskManager::Instance()->UnregisterTask(open.Endpoint);
    Rest();
}

Routine TaskerController::MoveToTask(Ref<TaskableController> station) {
    nevMeshController->MoveToPosition(station->TaskPoint->Position());
    // Gives the agent a frame to take up the new destination before arrival is tested.
    co_await NextFrame();
    co_await Until([&] { return HasArrived() || !station->CanPerformTaskable(this); });
    // Nothing has been started yet, so leaving here needs no matching end call.
    if (!station->CanPerformTaskable(this)) co_return;

    station->OnPerformTaskableStart(*this);
    // Progress can overshoot: a duration of 1 second at 0.4 seconds a frame reports 0.4, 0.8 and
    // 1.2. A duration of zero goes straight to the result.
    for (float worked = 0; worked < station->TaskDuration();) {
        worked += Time::Delta();
        station->SetTaskableProgress(worked);
        co_await NextFrame();
    }
    // The station may have changed during the work, so it is asked again before the result is
    // applied. The end call follows either way, to pair with the start.
    if (station->CanPerformTaskable(this)) station->OnPerformTaskableApply(*this);
    station->OnPerformTaskableEnd(*this);
}

void TaskerController::Rest() {
    if (!MoveToRestArea) return;
    nevMeshController->MoveToPosition(spawnPoint);
    // Still on the way; a later call completes the rest.
    if (!HasArrived()) return;
    isTasking = false;
    GetTransform().SetRotation(AngleAxis(kRestHeading, kUp));
}

void TaskerController::Fidget() {
    boringTimer += Time::Delta();
    if (boringTimer < boringTime) return;
    boringTimer = 0;
    Animator->SetTrigger("Boring");
    boringTime = DrawBoringTime();
    Animator->SetFloat("AnimationIndex", static_cast<float>(Random::Range(0, 2)));
}

}  // namespace Tarnmoor
