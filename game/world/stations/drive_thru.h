#pragma once

#include "game/world/actors/car_controller.h"
#include "game/world/stations/money_pile.h"
#include "game/world/stations/order_station.h"
#include "game/world/stations/visitor_queue.h"

namespace Tarnmoor {

/// A window with a lane of cars. The car at the window orders, and pays as it gets its food.
class DriveThru : public OrderStation {
public:
    Ref<Tarnmoor::MoneyPile> MoneyPile;  ///< Without one, the food is free.
    VisitorQueue<CarController> Queue;

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    void Receive(StackItem& food) override;

private:
    void HandleOrder();
};

}  // namespace Tarnmoor
