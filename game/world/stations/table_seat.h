#pragma once

#include "game/world/stations/money_pile.h"
#include "game/world/stations/order_station.h"

namespace Tarnmoor {

/// The trash that a meal leaves. Until somebody takes it, nobody sits down at its seat.
class DirtySeat : public Station {
public:
    bool IsDirty = false;
    Tarnmoor::TaskArea TaskArea = Tarnmoor::TaskArea::NONE;

    void Describe(Fields& fields) override { fields("trashTemplate", trashTemplate)("TaskArea", TaskArea); }

    void MakeDirty(const Vec3& position);
    /// Lets go of the trash, which somebody has taken.
    void Clean();

    float InteractionDuration() const override { return 0.3f; }
    float InteractorCooldown() const override { return 0.1f; }
    bool CanInteract(InteractorController& interactor) override;
    void DoInteract(InteractorController& interactor) override;

    bool CanPerfomTaskable(Ref<TaskerController>) override { return IsDirty; }
    void OnPerformTaskableApply(TaskerController& tasker) override;
    bool CanBuildTask() override { return IsDirty; }
    std::shared_ptr<TaskData> BuildTask() override;

private:
    void HandTo(Worker& worker);

    Template<StackItem> trashTemplate;
    Ref<StackItem> item;
};

/// One chair at a table, where a customer sits facing the object's forward direction. It pays when they leave.
class TableSeat : public OrderStation {
public:
    Ref<Transform> ItemPoint;  ///< On the table, for the food and then the trash.
    Ref<Tarnmoor::DirtySeat> DirtySeat;
    bool IsEmpty = true;  ///< No customer sits here, or is on the way.
    bool IsServed = false;
    bool IsFixedOrder = false;
    StackType FixedOrderStackType = StackType::FOOD_01;
    Ref<SceneObject> DefaultSeat, Seat1, Seat2;  ///< The chair in the table's three looks.

    void Describe(Fields& fields) override;
    void OnStart() override;

    bool CanSeat() const { return IsEmpty && !DirtySeat->IsDirty; }
    /// Reserves it.
    void Sit();
    /// How the served food is eaten, as a `FoodAnimationType`.
    int GetFoodAnimationIndex() const;
    void LeaveSeat();
    /// Shows one of the looks. Customers pay more at the third.
    void SetTable(int index);

    float InteractorCooldown() const override { return 0.1f; }

protected:
    StackType ChooseFood() const override { return IsFixedOrder ? FixedOrderStackType : OrderStation::ChooseFood(); }
    void Receive(StackItem& food) override;

private:
    Ref<MoneyPile> moneyPile;  ///< Without one, meals are free.
    Ref<StackItem> item;       ///< The food on the table.
    int bonusIncome = 0;
};

}  // namespace Tarnmoor
