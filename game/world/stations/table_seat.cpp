/*
 * Takes a seat through one visit and makes it ready for the next. Sit reserves it, Receive puts
 * the ordered food on the table, and LeaveSeat takes the payment, removes the food and leaves
 * trash. DirtySeat then blocks CanSeat until the player or a cleaner has taken the trash through
 * HandTo.
 */
#include "game/world/stations/table_seat.h"

#include "game/core/helpers/util.h"
#include "game/core/managers/pool_manager.h"
#include "game/world/actors/tasker_controller.h"
#include "game/world/helpers/food_animation.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/store_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<DirtySeat> kDirtySeat;
const RegisterComponent<TableSeat> kTableSeat;

constexpr int kFinestLook = 2;
constexpr int kFinestLookBonus = 5;

}  // namespace

void DirtySeat::MakeDirty(const Vec3& position) {
    item = PoolManager::Instance()->Spawn(trashTemplate, position);
    IsDirty = true;
}

void DirtySeat::Clean() {
    // Only the reference is dropped. The trash itself now lies on the worker's stack, so it must
    // not be despawned here.
    item = nullptr;
    IsDirty = false;
}

bool DirtySeat::CanInteract(InteractorController& interactor) {
    return IsDirty && interactor.CanTake(StackType::TRASH);
}

void DirtySeat::DoInteract(InteractorController& interactor) {
    HandTo(interactor);
}

void DirtySeat::OnPerformTaskableApply(TaskerController& tasker) {
    HandTo(tasker);
}

std::shared_ptr<TaskData> DirtySeat::BuildTask() {
    // Until the café has a bin, the trash is left to the player.
    const Ref<TaskableController> bin = TaskManager::Instance()->FindBin(Position());
    // The cleaner works two stations in order: this seat, to pick up, and then the bin.
    return bin ? MakeTask({TaskType::CLEAN, StackType::TRASH, TaskArea, {GetComponent<TaskableController>(), bin}})
               : nullptr;
}

void DirtySeat::HandTo(Worker& worker) {
    // The push has to come before Clean, which empties `item`.
    worker.Stack->PushItem(item, true);
    Clean();
}

void TableSeat::Describe(Fields& fields) {
    OrderStation::Describe(fields);
    fields("ItemPoint", ItemPoint)("DirtySeat", DirtySeat)("moneyPile", moneyPile);
    fields("IsFixedOrder", IsFixedOrder)("FixedOrderStackType", FixedOrderStackType);
    fields("DefaultSeat", DefaultSeat)("Seat1", Seat1)("Seat2", Seat2);
}

void TableSeat::OnStart() {
    StoreManager::Instance()->TableSeatList.emplace_back(this);
    OrderStation::OnStart();
}

void TableSeat::Sit() {
    IsEmpty = false;
    DirtySeat->IsDirty = false;
}

int TableSeat::GetFoodAnimationIndex() const {
    // Needs food on the table, so it may be called only between Receive and LeaveSeat.
    return item->GetComponent<FoodAnimation>()->GetAnimationIndex();
}

void TableSeat::LeaveSeat() {
    // The price depends on the food's type, so it is looked up before the food is despawned. A
    // food that the catalogue lacks earns nothing, not even the bonus.
    const FoodInfo* food = StoreManager::Instance()->GetFoodInfo(item->Type);
    if (moneyPile && food) moneyPile->AddMoney(food->SalePrice() + bonusIncome);
    IsEmpty = true;
    IsServed = false;
    PoolManager::Instance()->Despawn(std::exchange(item, nullptr));
    DirtySeat->MakeDirty(ItemPoint->Position());
}

void TableSeat::SetTable(int index) {
    // Any index but 1 or 2 falls back to the default chair. Only 2 brings the bonus of 5 a meal.
    Util::ShowOnly({DefaultSeat, Seat1, Seat2}, index == 1 || index == 2 ? index : 0);
    bonusIncome = index == kFinestLook ? kFinestLookBonus : 0;
}

void TableSeat::Receive(StackItem& food) {
    item = food;
    food.Jump(ItemPoint->Position());
    IsServed = true;
}

}  // namespace Tarnmoor
