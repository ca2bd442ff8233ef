#include "tools/playtest/bot/chores.h"

#include "game/core/progression/game_manager.h"
#include "game/core/progression/tutorial_manager.h"
#include "game/core/progression/unlockable_buyer.h"
#include "game/world/actors/player_controller.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/stacks/base_stack.h"
#include "game/world/stations/cooking_machine.h"
#include "game/world/stations/counter.h"
#include "game/world/stations/food_truck.h"
#include "game/world/stations/money_pile.h"
#include "game/world/stations/table_seat.h"
#include "game/world/stations/toilet.h"
#include "game/world/store_manager.h"
#include "tools/playtest/bot/cafe.h"
#include "tools/playtest/bot/shopper.h"

namespace Playtest {
namespace {

// What errands are worth. Emptying the hands ranks high, since nothing can be brewed until they are; after that, the
// nearer an errand is to money, the better.
constexpr float kFollowTutorial = 1000;
constexpr float kPay = 200;
constexpr float kCollectForUnlock = 100;
constexpr float kServe = 60;
constexpr float kClearAnother = 50;
constexpr float kPutDown = 25;
constexpr float kThrowAway = 20;
constexpr float kPickUp = 12;
constexpr float kSeat = 10;
constexpr float kClear = 8;
constexpr float kBrew = 7;
constexpr float kFetch = 6;
constexpr float kMop = 4;
constexpr float kCollectPerBill = 0.02f;

// The shares of its worth that an errand keeps when somebody is employed for it, and when it only builds up a stock.
constexpr float kStaffedShare = 0.2f;
constexpr float kStockShare = 0.15f;

constexpr int kLeastWorthCollecting = 20;  ///< Bills, unless they pay for an unlock.

GameManager& Map() {
    return *GameManager::Instance();
}

const InteractorController& Player() {
    return *Map().PlayerController->InteractorController;
}

const BaseStack& Hands() {
    return *Map().PlayerStack;
}

/// Mixed loads end up in the bin, so the bot carries one kind at a time.
bool CanLoad(StackType item) {
    return Hands().CountOfType(item) == Hands().Count() && Player().CanTake(item);
}

/// The arrow of a step waits while the step before is being praised, and the next unlock would skip it.
bool IsTutorialStepComing() {
    const TutorialManager& tutorial = *TutorialManager::Instance();
    return !tutorial.GetCurrentActiveTutorialKey().empty() && !tutorial.CurrentTutorialArrowTarget &&
           Map().GetUnlockableItems()[Map().UnlockCount() - 1].tutorialArrowTargetOverride;
}

/// Goes through the café's stations, kind by kind. An errand outlives the list, so its test captures by value.
class ChoreList {
public:
    explicit ChoreList(std::int64_t saving) : saving(saving) {}

    std::vector<Errand> Compile() && {
        FollowTutorial();
        Pay();
        Collect();
        Seat();
        Fetch();
        Brew();
        PutDown();
        PickUp();
        Serve();
        Clear();
        Mop();
        ThrowAway();
        return std::move(errands);
    }

private:
    void FollowTutorial();
    void Pay();
    void Collect();
    void Seat();
    void Fetch();
    void Brew();
    void PutDown();
    void PickUp();
    void Serve();
    void Clear();
    void Mop();
    void ThrowAway();

    /// Adds an errand at the station's zone, if it is open.
    void Offer(std::string_view purpose, const Component& station, float value, std::function<bool()> isOpen);
    float StaffShare(TaskType job, StackType item = StackType::NONE, TaskArea area = TaskArea::NONE) const {
        return cafe.HasStaffFor(job, item, area) ? kStaffedShare : 1;
    }
    /// How much it matters that more of a food is made, from 0 to 1.
    float Shortage(StackType food) const;

    /// What the next unlock is still owed, with what is being saved for first.
    std::int64_t Needed() const {
        return Map().IsAllUnlocked() ? 0 : Map().CurrentUnlockPrice() - Map().PaidAmount() + saving;
    }

    std::int64_t saving;
    Cafe cafe;
    std::vector<Errand> errands;
};

void ChoreList::FollowTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const Ref<Transform> target = tutorial->CurrentTutorialArrowTarget;
    if (!target || tutorial->GetCurrentActiveTutorialKey().empty()) return;
    errands.push_back({"follow the arrow", target, nullptr, kFollowTutorial,
                       [=] { return tutorial->CurrentTutorialArrowTarget == target; }});
}

void ChoreList::Pay() {
    if (IsTutorialStepComing()) return;
    for (const Ref<UnlockableBuyer>& buyer : cafe.Stations<UnlockableBuyer>()) {
        Offer("pay", *buyer, kPay, [unlockCount = Map().UnlockCount(), saving = saving] {
            return Map().UnlockCount() == unlockCount && !Map().IsAllUnlocked() &&
                   Map().PlayerMoney() >= Map().CurrentUnlockPrice() - Map().PaidAmount() + saving;
        });
    }
}

void ChoreList::Collect() {
    const std::int64_t lacking = Needed() - Map().PlayerMoney();
    const bool buysUnlock = lacking > 0 && cafe.MoneyOnPiles() >= lacking;
    for (const Ref<MoneyPile>& pile : cafe.Stations<MoneyPile>()) {
        if (!buysUnlock && pile->Amount() < kLeastWorthCollecting) continue;
        const auto amount = static_cast<float>(pile->Amount());
        const float value =
            buysUnlock ? kCollectForUnlock * Clamp01(amount / static_cast<float>(lacking)) : kCollectPerBill * amount;
        Offer("collect money", *pile, value, [=] { return pile->Amount() > 0; });
    }
}

void ChoreList::Seat() {
    for (const Ref<Counter>& counter : cafe.Stations<Counter>()) {
        if (cafe.HasStaffFor(counter->TaskType)) continue;
        // Not `CanOrder`, which tells the customer when no seat is free.
        const auto hasSeat = [=] { return StoreManager::Instance()->CheckSeat(counter->TaskArea); };
        const Ref<CustomerController> first = counter->Queue.First();
        if (first && first->CurrentAction == CustomerAction::WAIT) Offer("seat customers", *counter, kSeat, hasSeat);
    }
}

void ChoreList::Fetch() {
    for (const Ref<IngredientSupplier>& supplier : cafe.Stations<IngredientSupplier>()) {
        const StackType ingredient = supplier->IngredientTemplate->Type;
        for (const Ref<IngredientContainer>& tray : cafe.Stations<IngredientContainer>()) {
            if (tray->Type != ingredient || tray->Stack->Count() > 0 || Cafe::IsAttended(*tray)) continue;
            const float value =
                kFetch * Shortage(cafe.FoodFrom(ingredient)) * StaffShare(TaskType::DELIVER, ingredient);
            Offer("fetch ingredients", *supplier, value,
                  [=] { return CanLoad(ingredient) && Hands().Count() + tray->Stack->Count() < tray->MaxCount; });
        }
    }
}

void ChoreList::Brew() {
    for (const Ref<CookingMachine>& machine : cafe.Stations<CookingMachine>()) {
        const StackType food = machine->FoodTemplate->Type;
        if (Cafe::IsAttended(*machine)) continue;
        Offer("brew", *machine, kBrew * Shortage(food) * StaffShare(TaskType::COOK, food),
              [=] { return machine->CanCooking() && Hands().Count() == 0; });
    }
}

void ChoreList::PutDown() {
    for (const Ref<PutDownShelf>& shelf : cafe.Stations<PutDownShelf>()) {
        // Food that is wanted somewhere goes there, and not onto the shelf from which it would be picked up again.
        if (shelf.As<ContainerEntrance>() && cafe.Demand(shelf->Type) > 0) continue;
        const float value = shelf.As<FoodTruckStorage>() ? kServe : kPutDown;
        Offer("put things down", *shelf, value, [=] { return Hands().HasItem(shelf->Type) && shelf->CanStore(); });
    }
}

void ChoreList::PickUp() {
    for (const Ref<TakeOutShelf>& shelf : cafe.Stations<TakeOutShelf>()) {
        const StackType food = shelf->Stack->Type();
        const int wanted = cafe.Demand(food);
        Offer("pick up food", *shelf, kPickUp * StaffShare(TaskType::SERVE, food),
              [=] { return shelf->CanReceive() && CanLoad(food) && Hands().Count() < wanted; });
    }
}

void ChoreList::Serve() {
    for (const Ref<OrderStation>& station : cafe.Stations<OrderStation>()) {
        Offer("serve", *station, kServe * (Cafe::IsAttended(*station) ? kStaffedShare : 1),
              [=] { return station->HasOrder && Hands().HasItem(station->OrderType); });
    }
}

void ChoreList::Clear() {
    if (cafe.Stations<Dishwasher>().empty()) return;
    for (const Ref<DirtySeat>& seat : cafe.Stations<DirtySeat>()) {
        if (Cafe::IsAttended(*seat)) continue;
        const float value = Hands().Count() > 0 ? kClearAnother : kClear;
        Offer("clear a table", *seat, value * StaffShare(TaskType::CLEAN, StackType::TRASH, seat->TaskArea),
              [=] { return seat->IsDirty && CanLoad(StackType::TRASH); });
    }
}

void ChoreList::Mop() {
    for (const Ref<Toilet>& toilet : cafe.Stations<Toilet>()) {
        if (Cafe::IsAttended(*toilet)) continue;
        Offer("mop", *toilet, kMop * StaffShare(TaskType::CLEAN, StackType::TOILET), [=] { return toilet->IsDirty; });
    }
}

void ChoreList::ThrowAway() {
    // The bin takes the trash first, and then from the top.
    const Ref<StackItem> next =
        Hands().HasItem(StackType::TRASH) ? Hands().PeekItem(StackType::TRASH) : Hands().PeekItem();
    if (!next || cafe.HasUseFor(next->Type)) return;
    for (const Ref<Dishwasher>& bin : cafe.Stations<Dishwasher>())
        Offer("throw things away", *bin, kThrowAway, [useless = next->Type] { return Hands().HasItem(useless); });
}

void ChoreList::Offer(std::string_view purpose, const Component& station, float value, std::function<bool()> isOpen) {
    if (!isOpen()) return;
    const Ref<InteractArea> zone = station.GetComponent<InteractableController>()->InteractArea;
    errands.push_back({purpose, station.GetTransform(), zone, value,
                       [zone, isOpen = std::move(isOpen)] { return zone && zone->IsRunning() && isOpen(); }});
}

float ChoreList::Shortage(StackType food) const {
    if (cafe.Demand(food) > cafe.ShelfStock(food)) return 1;
    return cafe.ShelfRoom(food) > 0 ? kStockShare : 0;
}

}  // namespace

std::vector<Errand> ListOpenErrands(std::int64_t saving) {
    std::vector<Errand> errands = ChoreList(saving).Compile();
    AddPickUpErrands(errands);
    return errands;
}

}  // namespace Playtest
