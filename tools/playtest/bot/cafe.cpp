/*
 * Takes stock of the open map: the constructor gathers workplaces and staff from the scene once,
 * and the queries work out orders, stock, room and waiting jobs from them. The lists stay fixed
 * while the counts are read from the live stations, so a station that opens later shows up only in
 * a new instance. Demand and waiting work share one test that leaves out what an employee has
 * already taken.
 */
#include "tools/playtest/bot/cafe.h"

#include "game/world/actors/tasker_controller.h"
#include "game/world/stacks/base_stack.h"
#include "game/world/stations/cooking_machine.h"
#include "game/world/stations/food_truck.h"
#include "game/world/stations/money_pile.h"
#include "game/world/stations/order_station.h"
#include "game/world/stations/table_seat.h"
#include "game/world/stations/toilet.h"
#include "game/world/tasks/task_manager.h"

namespace Playtest {
namespace {

// An unlimited shelf counts as 8 free places however full it is, since its maximum is a marker and
// not a number to subtract from. A shelf for 10 that holds 7 has room for 3.
int RoomOn(const PutDownShelf& shelf) {
    constexpr int kPlenty = 8;
    return shelf.MaxCount == PutDownShelf::kUnlimited ? kPlenty : shelf.MaxCount - shelf.Stack->Count();
}

}  // namespace

Cafe::Cafe()
    : workplaces(CurrentScene().FindAll<InteractableController>()), staff(CurrentScene().FindAll<TaskerController>()) {
    std::erase_if(workplaces, [](const Ref<InteractableController>& workplace) {
        return !workplace->InteractArea || !workplace->InteractArea->IsRunning();
    });
}

// `NONE` as the item or the area means that it does not matter, and an employee whose own area is
// `NONE` covers every area.
bool Cafe::HasStaffFor(TaskType job, StackType item, TaskArea area) const {
    return std::ranges::any_of(staff, [&](const Ref<TaskerController>& employee) {
        return employee->TaskType == job && (item == StackType::NONE || Matches(employee->StackType, item)) &&
               (area == TaskArea::NONE || employee->TaskArea == TaskArea::NONE || employee->TaskArea == area);
    });
}

int Cafe::WaitingWork(TaskType job) const {
    int count = 0;
    switch (job) {
        case TaskType::SERVE:
            // Taken food by food, so that a surplus of one cannot hide the lack of another: 3
            // ordered with 1 ready, and 0 ordered with 5 ready, make 1 and not 3.
            for (const StackType food : kFoods) count += std::min(Demand(food), ShelfStock(food));
            break;
        case TaskType::CLEAN:
            for (const Ref<DirtySeat>& seat : Stations<DirtySeat>()) count += seat->IsDirty && !IsAttended(*seat);
            for (const Ref<Toilet>& toilet : Stations<Toilet>()) count += toilet->IsDirty && !IsAttended(*toilet);
            break;
        case TaskType::DELIVER:
            for (const Ref<IngredientContainer>& tray : Stations<IngredientContainer>())
                count += tray->Stack->Count() == 0 && !IsAttended(*tray);
            break;
        default: break;
    }
    return count;
}

// A task that exists but is not occupied leaves the station unattended, and so does the lack of a
// taskable component.
bool Cafe::IsAttended(const Component& station) {
    const Ref<TaskableController> taskable = station.GetComponent<TaskableController>();
    const std::shared_ptr<TaskData> task = taskable ? TaskManager::Instance()->FindTaskVisiting(taskable) : nullptr;
    return task && task->IsOccupied;
}

// An order station adds 1 for its order, while a truck shelf adds all its free places.
int Cafe::Demand(StackType food) const {
    int count = 0;
    for (const Ref<OrderStation>& station : Stations<OrderStation>()) {
        if (station->HasOrder && station->OrderType == food && !IsAttended(*station)) ++count;
    }
    for (const Ref<FoodTruckStorage>& shelf : Stations<FoodTruckStorage>()) {
        if (shelf->Type == food && !IsAttended(*shelf)) count += RoomOn(*shelf);
    }
    return count;
}

int Cafe::ShelfStock(StackType food) const {
    int stock = 0;
    for (const Ref<TakeOutShelf>& shelf : Stations<TakeOutShelf>()) stock += shelf->Stack->CountOfType(food);
    return stock;
}

int Cafe::ShelfRoom(StackType food) const {
    int room = 0;
    for (const Ref<ContainerEntrance>& shelf : Stations<ContainerEntrance>()) {
        if (Matches(shelf->Type, food)) room += RoomOn(*shelf);
    }
    return room;
}

bool Cafe::HasUseFor(StackType item) const {
    const auto takesIt = [&](const Ref<PutDownShelf>& shelf) {
        return Matches(shelf->Type, item) && shelf->CanStore();
    };
    // Unlike in `Demand`, an order counts even when an employee is seeing to it, so food in the
    // player's hands is not thrown away while somebody waits for it.
    const auto wantsIt = [&](const Ref<OrderStation>& station) {
        return station->HasOrder && station->OrderType == item;
    };
    return item != StackType::TRASH && (std::ranges::any_of(Stations<PutDownShelf>(), takesIt) ||
                                        std::ranges::any_of(Stations<OrderStation>(), wantsIt));
}

StackType Cafe::FoodFrom(StackType ingredient) const {
    for (const Ref<IngredientContainer>& tray : Stations<IngredientContainer>()) {
        if (tray->Type != ingredient) continue;
        for (const Ref<CookingMachine>& machine : Stations<CookingMachine>()) {
            // What ties a tray to its machine is the stack that both refer to.
            if (machine->Stack == tray->Stack) return machine->FoodTemplate->Type;
        }
    }
    return StackType::NONE;
}

std::int64_t Cafe::MoneyOnPiles() const {
    std::int64_t money = 0;
    for (const Ref<MoneyPile>& pile : Stations<MoneyPile>()) money += pile->Amount();
    return money;
}

}  // namespace Playtest
