/*
 * Feeds a queue of customers and sends the first one to a seat, whether the player or an employee
 * works the counter. Both ways go by CanOrder and end in HandleOrder, which looks for customer and
 * seat again because either may have gone during the work.
 */
#include "game/world/stations/counter.h"

#include "game/core/managers/ui_manager.h"
#include "game/world/store_manager.h"
#include "game/world/tasks/task_manager.h"
#include "platform/audio/audio_source.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<Counter> kCounter;

/// So many of a new counter's customers start just behind their places, so that the player need not wait for them.
constexpr int kEarlyCustomers = 3;

}  // namespace

void Counter::Describe(Fields& fields) {
    fields("TaskType", TaskType)("TaskObjectType", TaskObjectType)("TaskArea", TaskArea)("MoneyPile", MoneyPile);
    fields("OrderInterval", OrderInterval)("ProgressBarTarget", ProgressBarTarget)("operationSound", operationSound);
    Queue.Describe(fields, "CustomerTemplate");
}

void Counter::OnCreate() {
    progressBar = UIManager::Instance()->GetHidden<HUDCircleProgressBar>(ProgressBarTarget);
}

void Counter::OnUpdate() {
    // Customers 0, 1 and 2 start at points 3, 4 and 5, which is why the queue needs six; when no
    // customer spawns, the same point is tried on the next update.
    if (spawnCount >= kEarlyCustomers) {
        Queue.HandleCustomerSpawn();
    } else if (Queue.HandleCustomerSpawn(Queue.queuePoints->GetPoint(spawnCount + kEarlyCustomers))) {
        ++spawnCount;
    }
}

bool Counter::CanOrder() {
    const Ref<CustomerController> customer = Queue.First();
    if (!customer || customer->CurrentAction != CustomerAction::WAIT) return false;
    if (StoreManager::Instance()->CheckSeat(TaskArea)) return true;
    // Reached only when the customer is waiting but the area has no seat, so merely asking can
    // show the bubble.
    customer->ShowEmojiBubble();
    return false;
}

void Counter::HandleOrder() {
    if (!Queue.First()) return;
    if (const Ref<TableSeat> seat = StoreManager::Instance()->GetSeat(Position(), TaskArea)) {
        // Taken only once a seat is found; otherwise the customer stays at the head of the queue.
        const Ref<CustomerController> customer = Queue.TakeFirst();
        customer->AssignSeat(seat);
        customer->HideEmojiBubble();
        if (MoneyPile) MoneyPile->AddMoney(kSeatingFee);
    }
    progressBar->Hide();
}

void Counter::DoInteract(InteractorController&) {
    HandleOrder();
    if (operationSound) operationSound->Play();
}

std::shared_ptr<TaskData> Counter::BuildTask() {
    return MakeTask({.TaskType = TaskType,
                     .TaskableSequence = {TaskManager::Instance()->FindTaskable(TaskObjectType, StackType::NONE)}});
}

}  // namespace Tarnmoor
