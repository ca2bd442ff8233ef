/*
 * Takes a drive-thru car from its arrival at the window, where it becomes ready to order, to the
 * exit and back into the pool.
 */
#include "game/world/actors/car_controller.h"

#include "game/core/managers/pool_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<CarController> kCarController;

}  // namespace

void CarController::Spawn(const Vec3& position) {
    Appear(position);
    // A pooled car may still carry true from its last life.
    ReadyToOrder = false;
}

Routine CarController::OrderAndWait() {
    co_await Arrival();
    ReadyToOrder = true;
}

Routine CarController::WalkToExit() {
    SetOut(ExitPoint);
    co_await Arrival();
    PoolManager::Instance()->Despawn(this);
}

}  // namespace Tarnmoor
