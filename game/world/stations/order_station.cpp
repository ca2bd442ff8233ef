/*
 * Runs one order at a time for a station, from the choice of food to its delivery. SetOrder makes
 * the wanted food known to the task board, the display and the store; ServeFood withdraws it from
 * all three and passes the food to Receive, where the derived station decides what becomes of it.
 * Player and employee reach ServeFood by separate callbacks, which rely on the matching check that
 * an order stands and the food is in the stack.
 */
#include "game/world/stations/order_station.h"

#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/world/actors/tasker_controller.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/store_manager.h"

namespace Tarnmoor {

void OrderStation::OnCreate() {
    taskableController = GetComponent<TaskableController>();
}

void OrderStation::OnStart() {
    orderInfo = UIManager::Instance()->GetHidden<HUDOrderInfo>(OrderInfoTransform);
}

void OrderStation::SetOrder() {
    HasOrder = true;
    OrderType = ChooseFood();
    Announce(OrderType);
    orderInfo->ShowInfo(OrderInfoTransform, OrderType);
    StoreManager::Instance()->AddOrderData(OrderType);
}

void OrderStation::ServeFood(StackItem& food) {
    Announce(StackType::NONE);
    // OrderType stays as it was, because Receive may price the food by it and the store's record
    // is removed by it.
    HasOrder = false;
    Receive(food);
    orderInfo->Hide();
    GameManager::Instance()->SetReviews(GameManager::Instance()->Reviews() + 1);
    StoreManager::Instance()->RemoveOrderData(OrderType);
    // Raised last, so listeners find the order already withdrawn.
    StoreManager::Instance()->OnOrderServed.Raise();
}

bool OrderStation::CanInteract(InteractorController& interactor) {
    return HasOrder && interactor.Stack->HasItem(OrderType);
}

void OrderStation::DoInteract(InteractorController& interactor) {
    ServeFood(*interactor.Stack->PopItem(OrderType));
}

bool OrderStation::CanPerfomTaskable(Ref<TaskerController> tasker) {
    // Without a tasker the question is only whether an order stands.
    return HasOrder && (!tasker || tasker->Stack->HasItem(OrderType));
}

void OrderStation::OnPerformTaskableApply(TaskerController& tasker) {
    ServeFood(*tasker.Stack->PopItem(OrderType));
}

void OrderStation::OnPerformTaskableEnd(TaskerController& tasker) {
    tasker.StopActingAnimation();
}

bool OrderStation::CanBuildTask() {
    return HasOrder && TaskManager::Instance()->IsReady(TaskObjectType::FOOD_TAKE_OUT, OrderType);
}

std::shared_ptr<TaskData> OrderStation::BuildTask() {
    const Ref<TaskableController> shelf =
        TaskManager::Instance()->FindTaskable(TaskObjectType::FOOD_TAKE_OUT, OrderType);
    return MakeTask({TaskType::SERVE, OrderType, TaskArea, {shelf, taskableController}});
}

StackType OrderStation::ChooseFood() const {
    return StoreManager::Instance()->ChooseOrder();
}

void OrderStation::Announce(StackType wanted) const {
    if (!taskableController) return;
    taskableController->StackType = wanted;
    // A task already found for this station is changed in place, so it carries the new order, or
    // NONE once that is served.
    if (const std::shared_ptr<TaskData> task = TaskManager::Instance()->FindTaskVisiting(taskableController)) {
        task->TaskType = TaskType::SERVE;
        task->StackType = wanted;
    }
}

}  // namespace Tarnmoor
