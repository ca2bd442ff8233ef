/*
 * Takes the order of the first car once it is ready, then hands over the food, sends the car off
 * and collects the price.
 */
#include "game/world/stations/drive_thru.h"

#include "game/world/store_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<DriveThru> kDriveThru;

}  // namespace

void DriveThru::Describe(Fields& fields) {
    OrderStation::Describe(fields("MoneyPile", MoneyPile));
    Queue.Describe(fields, "CarTemplate");
}

void DriveThru::OnStart() {
    StoreManager::Instance()->DriveThruList.emplace_back(this);
    OrderStation::OnStart();
}

void DriveThru::OnUpdate() {
    Queue.HandleCustomerSpawn();
    HandleOrder();
}

void DriveThru::HandleOrder() {
    // HasOrder keeps a waiting car from ordering again on each update.
    if (Queue.First() && Queue.First()->ReadyToOrder && !HasOrder) SetOrder();
}

void DriveThru::Receive(StackItem& food) {
    const Ref<CarController> car = Queue.TakeFirst();
    food.JumpAndVanish(car->Position());
    car->ExitStore();
    // ServeFood clears HasOrder before this but leaves OrderType, so the price can still be found.
    const FoodInfo* info = StoreManager::Instance()->GetFoodInfo(OrderType);
    if (MoneyPile && info) MoneyPile->AddMoney(info->SalePrice());
}

}  // namespace Tarnmoor
