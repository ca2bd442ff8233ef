/*
 * Moves items between the stacks of the stations and those of the player and the employees. The
 * player comes in through CanInteract and DoInteract, an employee through CanPerfomTaskable and
 * OnPerformTaskableApply, and each call moves one item at most. The checks have to come first,
 * since most of the moves don't look again. IngredientContainer also builds the task that sends a
 * loader from a supplier to a tray.
 */
#include "game/world/stations/shelves.h"

#include "game/core/managers/pool_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/world/actors/tasker_controller.h"
#include "game/world/interaction/interactor_controller.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ContainerEntrance> kContainerEntrance;
const RegisterComponent<IngredientContainer> kIngredientContainer;
const RegisterComponent<ContainerExit> kContainerExit;
const RegisterComponent<FoodStorage> kFoodStorage;
const RegisterComponent<IngredientSupplier> kIngredientSupplier;
const RegisterComponent<Dishwasher> kDishwasher;

}  // namespace

void PutDownShelf::DoInteract(InteractorController& interactor) {
    // CanInteract has only checked for room, so the player may carry nothing that fits. The shelf
    // then stays as it was.
    const Ref<StackItem> item = Type == StackType::NONE ? interactor.Stack->PopItem() : interactor.Stack->PopItem(Type);
    if (item) StoreItem(*item);
}

bool PutDownShelf::CanPerfomTaskable(Ref<TaskerController> tasker) {
    // Without a tasker, the question is only whether there is room.
    return CanStore() && (!tasker || tasker->Stack->Count() > 0);
}

void PutDownShelf::OnPerformTaskableApply(TaskerController& tasker) {
    StoreItem(*tasker.Stack->PopItem());
}

void PutDownShelf::OnPerformTaskableEnd(TaskerController& tasker) {
    tasker.StopActingAnimation();
}

int PutDownShelf::RunSize(StatType stat) const {
    constexpr int kUntrainedLoad = 3;
    // With 2 of 8 places taken and a stat level of 4, 6 places are free and the load is 4 / 2 + 3
    // = 5, so the run is 5 items. The integer division makes only every second level count.
    return std::min(MaxCount - Stack->Count(), GameManager::Instance()->GetStatLevel(stat) / 2 + kUntrainedLoad);
}

std::shared_ptr<TaskData> IngredientContainer::BuildTask() {
    const TaskManager& board = *TaskManager::Instance();
    const Ref<TaskableController> supplier = board.FindTaskable(TaskObjectType::INGREDIENT_TAKE_OUT, Type);
    const Ref<TaskableController> tray = board.FindTaskable(TaskObjectType::INGREDIENT_STORE, Type);
    // TaskManager doesn't register a null task, and asks again in the next frame.
    if (!supplier || !tray) return nullptr;
    return MakeTask({TaskType::DELIVER, Type, TaskArea::NONE, Haul(supplier, tray, RunSize(StatType::EmployeeLoader))});
}

bool TakeOutShelf::CanInteract(InteractorController& interactor) {
    // CanReceive comes first, so that the stack is asked for its type only when it holds
    // something.
    return CanReceive() && interactor.CanTake(Stack->Type());
}

void TakeOutShelf::DoInteract(InteractorController& interactor) {
    interactor.Stack->PushItem(Stack->PopItem(), true);
}

void TakeOutShelf::OnPerformTaskableApply(TaskerController& tasker) {
    tasker.Stack->PushItem(Stack->PopItem(), true);
}

void ContainerExit::OnPerformTaskableEnd(TaskerController& tasker) {
    tasker.StopActingAnimation();
}

Ref<StackItem> IngredientSupplier::Supply() const {
    return PoolManager::Instance()->Spawn(IngredientTemplate, Position());
}

bool IngredientSupplier::CanInteract(InteractorController& interactor) {
    return interactor.CanTake(IngredientTemplate->Type);
}

void IngredientSupplier::DoInteract(InteractorController& interactor) {
    interactor.Stack->PushItem(Supply(), true);
}

void IngredientSupplier::OnPerformTaskableApply(TaskerController& tasker) {
    tasker.Stack->PushItem(Supply(), true);
}

void Dishwasher::StoreItem(Ref<StackItem> item) {
    if (!item) return;
    item->JumpAndVanish(Position() + kUp * offsetY);
    hasTakenItems = true;
}

void Dishwasher::DoInteract(InteractorController& interactor) {
    BaseStack& carried = *interactor.Stack;
    // Falls back to the top item when none of the bin's own kind is carried.
    StoreItem(carried.HasItem(Type) ? carried.PopItem(Type) : carried.PopItem());
}

void Dishwasher::OnPerformTaskableApply(TaskerController& tasker) {
    StoreItem(tasker.Stack->PopItem());
}

}  // namespace Tarnmoor
