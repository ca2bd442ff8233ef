#pragma once

#include "game/screens/hud/hud_markers.h"
#include "game/world/actors/customer_controller.h"
#include "game/world/stations/money_pile.h"
#include "game/world/stations/shelves.h"
#include "game/world/stations/visitor_queue.h"
#include "game/world/tasks/task_data.h"

namespace Tarnmoor {

/// A stand that nobody has to work: while both its stocks last, it sells one of each to every customer in its queue.
class FoodTruck : public Component {
public:
    Ref<BaseStack> CookieStack, JuiceStack;  ///< Those of its two shelves.
    Ref<Tarnmoor::MoneyPile> MoneyPile;      ///< Without one, it gives the food away.
    VisitorQueue<CustomerController> Queue;
    float OrderInterval = 1;  ///< Seconds for one sale.
    Ref<Transform> ProgressBarTarget;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    bool CanOrder() const;
    void HandleOrder();
    void SetTaskableProgress(float progress) const { progressBar->SetValue(progress / OrderInterval); }

private:
    Routine Sell();

    Ref<HUDCircleProgressBar> progressBar;
    RoutineHandle sale;
};

/// One of the truck's shelves. It shows which food it wants, and calls a server to bring it.
class FoodTruckStorage : public PutDownShelf {
public:
    Ref<Transform> OrderInfoTransform;
    Tarnmoor::TaskArea TaskArea = Tarnmoor::TaskArea::NONE;

    FoodTruckStorage() { Interval = 0.3f; }
    void Describe(Fields& fields) override;
    void OnStart() override;

    void StoreItem(StackItem& item) override;
    bool CanBuildTask() override;
    std::shared_ptr<TaskData> BuildTask() override;

private:
    Ref<HUDOrderInfo> orderInfo;
};

}  // namespace Tarnmoor
