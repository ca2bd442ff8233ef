#pragma once

#include "game/world/food_info.h"
#include "game/world/tasks/task_data.h"

namespace Tarnmoor {

class DriveThru;
class TableSeat;
class Toilet;

/// How many orders for one food are open.
struct OrderData {
    StackType Type;
    int Count = 0;
};

/// What the café has at the moment. Stations enter themselves when an unlock first switches them on.
class StoreManager : public SingletonBase<StoreManager> {
public:
    /// Of the foods, in order, those that seats and the drive-thru choose from. The last food is sold only at the
    /// truck, and at seats with a fixed order.
    static constexpr int kMostFoodsOnMenu = 5;

    std::vector<FoodInfo> FoodInfoList;  ///< The map's catalogue.
    std::vector<Ref<TableSeat>> TableSeatList;
    std::vector<Ref<DriveThru>> DriveThruList;
    std::vector<Ref<Toilet>> ToiletList;
    int OpenedFoodCount = 0;               ///< One for each machine; they open in the order of the foods.
    std::vector<OrderData> OrderDataList;  ///< One for each food, in order.
    Event<> OnOrderServed;                 ///< At a seat, the drive-thru or the truck.

    StoreManager();
    void Describe(Fields& fields) override { fields("FoodInfoList", FoodInfoList); }

    /// The nearest free, clean seat of exactly that area; empty when there is none.
    Ref<TableSeat> GetSeat(const Vec3& position, TaskArea taskArea) const;
    bool CheckSeat(TaskArea taskArea) const;
    /// The first that can be used now; empty when there is none.
    Ref<Toilet> GetToilet() const;

    // Null or empty for a food that the catalogue lacks.
    const FoodInfo* GetFoodInfo(StackType type) const;
    const FoodInfo* GetFoodInfo(std::string_view foodName) const;
    Asset<Sprite> GetFoodIcon(StackType type, int level) const;

    /// What the next customer orders: one of the foods on the menu for which the fewest orders are open.
    StackType ChooseOrder() const;
    int OpenOrderCount(StackType type) const;
    void AddOrderData(StackType type) { CountOrder(type, +1); }
    void RemoveOrderData(StackType type) { CountOrder(type, -1); }

private:
    void CountOrder(StackType type, int change);
};

}  // namespace Tarnmoor
