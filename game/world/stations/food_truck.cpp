/*
 * Sells from two shelves without a worker and has servers refill them. Each update feeds the queue
 * and, when a customer waits and both stocks hold something, starts Sell, which fills the bar over
 * OrderInterval and then calls HandleOrder. The shelves are components of their own: they show the
 * wanted food and build the tasks that bring it.
 */
#include "game/world/stations/food_truck.h"

#include "game/core/managers/ui_manager.h"
#include "game/world/store_manager.h"
#include "game/world/tasks/task_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<FoodTruck> kFoodTruck;
const RegisterComponent<FoodTruckStorage> kFoodTruckStorage;

}  // namespace

void FoodTruck::Describe(Fields& fields) {
    fields("CookieStack", CookieStack)("JuiceStack", JuiceStack)("MoneyPile", MoneyPile);
    fields("OrderInterval", OrderInterval)("ProgressBarTarget", ProgressBarTarget);
    Queue.Describe(fields, "CustomerTemplate");
}

void FoodTruck::OnCreate() {
    progressBar = UIManager::Instance()->GetHidden<HUDCircleProgressBar>(ProgressBarTarget);
}

void FoodTruck::OnUpdate() {
    Queue.HandleCustomerSpawn();
    // The handle keeps a second sale from starting while one runs.
    if (!sale && CanOrder()) sale = StartRoutine(Sell());
}

bool FoodTruck::CanOrder() const {
    const Ref<CustomerController> customer = Queue.First();
    return customer && customer->CurrentAction == CustomerAction::WAIT && CookieStack->Count() > 0 &&
           JuiceStack->Count() > 0;
}

void FoodTruck::HandleOrder() {
    if (!Queue.First()) return;
    Queue.TakeFirst()->ExitStore();
    progressBar->Hide();

    int amount = 0;
    // Stock was checked before the sale's wait, not after it, so a shelf may give nothing here; it
    // then adds nothing to the amount.
    for (const Ref<StackItem>& item : {CookieStack->PopItem(), JuiceStack->PopItem()}) {
        if (!item) continue;
        if (const FoodInfo* food = StoreManager::Instance()->GetFoodInfo(item->Type)) amount += food->SalePrice();
        PoolManager::Instance()->Despawn(item);
    }
    if (MoneyPile) MoneyPile->AddMoney(amount);
    StoreManager::Instance()->OnOrderServed.Raise();
}

Routine FoodTruck::Sell() {
    progressBar->Show();
    // Time is added before the wait, so the bar can pass full: with an interval of 1 and frames of
    // 0.3 seconds it is given 0.3, 0.6, 0.9 and 1.2.
    for (float elapsed = 0; elapsed < OrderInterval;) {
        elapsed += Time::Delta();
        SetTaskableProgress(elapsed);
        co_await NextFrame();
    }
    HandleOrder();
    // Needed here as well, since HandleOrder returns before hiding the bar if the queue has
    // emptied.
    progressBar->Hide();
}

void FoodTruckStorage::Describe(Fields& fields) {
    fields("Stack", Stack)("StackType", Type)("MaxCount", MaxCount)("Interval", Interval);
    fields("OrderInfoTransform", OrderInfoTransform)("TaskArea", TaskArea);
}

void FoodTruckStorage::OnStart() {
    orderInfo = UIManager::Instance()->Get<HUDOrderInfo>();
    orderInfo->ShowInfo(OrderInfoTransform, Type);
}

void FoodTruckStorage::StoreItem(StackItem& item) {
    PutDownShelf::StoreItem(item);
    orderInfo->ShowInfo(OrderInfoTransform, Type);
}

bool FoodTruckStorage::CanBuildTask() {
    return CanStore() && TaskManager::Instance()->IsReady(TaskObjectType::FOOD_TAKE_OUT, Type);
}

std::shared_ptr<TaskData> FoodTruckStorage::BuildTask() {
    const Ref<TaskableController> shelf = TaskManager::Instance()->FindTaskable(TaskObjectType::FOOD_TAKE_OUT, Type);
    const int count = RunSize(StatType::EmployeeServer);
    return MakeTask({TaskType::SERVE, Type, TaskArea, Haul(shelf, GetComponent<TaskableController>(), count)});
}

}  // namespace Tarnmoor
