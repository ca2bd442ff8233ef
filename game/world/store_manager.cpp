/*
 * Keeps the lists of seats and toilets that customers search, and counts the open orders for each
 * food. ChooseOrder reads these counts to spread the demand over the menu, and CountOrder changes
 * them and refreshes the order list on screen. Seat searches share one test, IsFreeIn, so
 * CheckSeat and GetSeat agree on what is free.
 */
#include "game/world/store_manager.h"

#include "game/core/helpers/util.h"
#include "game/core/managers/ui_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/world/stations/table_seat.h"
#include "game/world/stations/toilet.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<StoreManager> kStoreManager;

template <class Item, class Value, class Member>
const Item* FindBy(const std::vector<Item>& items, const Value& value, Member member) {
    // The result points into the vector, so it must not be kept across a change to that vector.
    const auto found = std::ranges::find(items, value, member);
    return found == items.end() ? nullptr : &*found;
}

bool IsFreeIn(const TableSeat& seat, TaskArea area) {
    // The areas must be equal. NONE is no wildcard here, as it is in TaskManager::GetTask.
    return seat.TaskArea == area && seat.CanSeat();
}

}  // namespace

StoreManager::StoreManager() {
    // CountOrder only changes entries that exist, so each food needs its own from the start.
    for (const StackType food : kFoods) OrderDataList.push_back({food});
}

Ref<TableSeat> StoreManager::GetSeat(const Vec3& position, TaskArea taskArea) const {
    return Util::Nearest(TableSeatList, position, [&](const TableSeat& seat) { return IsFreeIn(seat, taskArea); });
}

bool StoreManager::CheckSeat(TaskArea taskArea) const {
    return std::ranges::any_of(TableSeatList, [&](const Ref<TableSeat>& seat) { return IsFreeIn(*seat, taskArea); });
}

Ref<Toilet> StoreManager::GetToilet() const {
    // The toilets are tried in the order in which they entered the list, whatever their distance.
    const auto found = std::ranges::find_if(ToiletList, &Toilet::CanUse);
    return found == ToiletList.end() ? nullptr : *found;
}

const FoodInfo* StoreManager::GetFoodInfo(StackType type) const {
    return FindBy(FoodInfoList, type, &FoodInfo::Type);
}

const FoodInfo* StoreManager::GetFoodInfo(std::string_view foodName) const {
    return FindBy(FoodInfoList, foodName, &FoodInfo::FoodName);
}

Asset<Sprite> StoreManager::GetFoodIcon(StackType type, int level) const {
    const FoodInfo* food = GetFoodInfo(type);
    return food ? food->Icon.at(level) : nullptr;
}

StackType StoreManager::ChooseOrder() const {
    // Before any machine has opened, the menu would be empty, and there would be nothing to pick
    // from.
    if (OpenedFoodCount <= 0) return kFoods.front();
    std::vector<StackType> menu(kFoods.begin(), kFoods.begin() + std::min(OpenedFoodCount, kMostFoodsOnMenu));
    const auto openOrders = [&](StackType food) { return OpenOrderCount(food); };
    const int fewest = openOrders(std::ranges::min(menu, {}, openOrders));
    // With three foods open and 2, 0 and 0 orders, the fewest is 0, so the first food goes and one
    // of the other two is picked at random. At least one food always stays.
    std::erase_if(menu, [&](StackType food) { return openOrders(food) > fewest; });
    return Random::Pick(menu);
}

int StoreManager::OpenOrderCount(StackType type) const {
    const OrderData* orders = FindBy(OrderDataList, type, &OrderData::Type);
    return orders ? orders->Count : 0;
}

void StoreManager::CountOrder(StackType type, int change) {
    for (OrderData& orders : OrderDataList) {
        if (orders.Type == type) orders.Count += change;
    }
    UIManager::Instance()->uiMainView->RefreshOrderList();
}

}  // namespace Tarnmoor
