#pragma once

#include "game/world/interaction/station_contracts.h"
#include "game/world/stacks/base_stack.h"

namespace Tarnmoor {

/// Base of the stations where items are put down onto a stack.
class PutDownShelf : public Station {
public:
    static constexpr int kUnlimited = -1;

    Ref<BaseStack> Stack;
    StackType Type = StackType::NONE;  ///< What it takes from the player; `NONE` for whatever is on top.
    int MaxCount = 4;
    float Interval = 0.5f;  ///< Seconds for one item.

    void Describe(Fields& fields) override {
        fields("Stack", Stack)("Type", Type)("MaxCount", MaxCount)("Interval", Interval);
    }

    virtual bool CanStore() const { return MaxCount == kUnlimited || Stack->Count() < MaxCount; }
    virtual void StoreItem(StackItem& item) { Stack->PushItem(item, true); }

    float InteractionDuration() const override { return Interval; }
    bool CanInteract(InteractorController&) override { return CanStore(); }
    void DoInteract(InteractorController& interactor) override;

    bool CanPerfomTaskable(Ref<TaskerController> tasker) override;
    void OnPerformTaskableApply(TaskerController& tasker) override;
    void OnPerformTaskableEnd(TaskerController& tasker) override;

protected:
    /// How many items an employee of that stat brings in one run.
    int RunSize(StatType stat) const;
};

/// The side of a food shelf where cooked food is put down. It shares its stack with the take-out side.
class ContainerEntrance : public PutDownShelf {};

/// A machine's tray of ingredients. It shares its stack with the machine, and calls a loader when it runs low.
class IngredientContainer : public PutDownShelf {
public:
    IngredientContainer() { MaxCount = 8; }

    bool CanStore() const override { return Stack->Count() < MaxCount; }
    bool CanBuildTask() override { return Stack->Count() < MaxCount - kLeastWorthARun + 1; }
    std::shared_ptr<TaskData> BuildTask() override;

private:
    static constexpr int kLeastWorthARun = 5;  ///< Free places.
};

/// Base of the stations where food is taken off a stack.
class TakeOutShelf : public Station {
public:
    Ref<BaseStack> Stack;
    float Interval = 0.5f;  ///< Seconds for one item.

    void Describe(Fields& fields) override { fields("Stack", Stack)("Interval", Interval); }

    bool CanReceive() const { return Stack && Stack->Count() > 0; }

    float InteractionDuration() const override { return Interval; }
    bool CanInteract(InteractorController& interactor) override;
    void DoInteract(InteractorController& interactor) override;

    bool CanPerfomTaskable(Ref<TaskerController>) override { return CanReceive(); }
    void OnPerformTaskableApply(TaskerController& tasker) override;
};

/// The side of a food shelf where food is picked up.
class ContainerExit : public TakeOutShelf {
public:
    Ref<StackItem> RemoveItem() const { return Stack->PopItem(); }
    void OnPerformTaskableEnd(TaskerController& tasker) override;
};

/// A store of finished food.
class FoodStorage : public TakeOutShelf {
public:
    Ref<StackItem> ReceiveItem() const { return Stack->PopItem(); }
};

/// A source of one ingredient that never runs out.
class IngredientSupplier : public Station {
public:
    Template<StackItem> IngredientTemplate;
    float Interval = 0.5f;  ///< Seconds for one item.

    void Describe(Fields& fields) override { fields("IngredientTemplate", IngredientTemplate)("Interval", Interval); }

    Ref<StackItem> Supply() const;

    float InteractionDuration() const override { return Interval; }
    bool CanInteract(InteractorController& interactor) override;
    void DoInteract(InteractorController& interactor) override;

    bool CanPerfomTaskable(Ref<TaskerController>) override { return true; }
    void OnPerformTaskableApply(TaskerController& tasker) override;
};

/// The bin. It takes anything, its own kind first.
class Dishwasher : public Station {
public:
    StackType Type = StackType::NONE;
    float Interval = 0.5f;  ///< Seconds for one item.

    void Describe(Fields& fields) override { fields("Type", Type)("Interval", Interval)("offsetY", offsetY); }

    static bool CanStore() { return true; }
    /// Nothing happens for no item, as when the player has cleared the table before the cleaner got there.
    void StoreItem(Ref<StackItem> item);
    /// Something has been thrown away here since the map opened.
    bool HasTakenItems() const { return hasTakenItems; }

    float InteractionDuration() const override { return Interval; }
    bool CanInteract(InteractorController&) override { return CanStore(); }
    void DoInteract(InteractorController& interactor) override;

    bool CanPerfomTaskable(Ref<TaskerController>) override { return CanStore(); }
    void OnPerformTaskableApply(TaskerController& tasker) override;

private:
    float offsetY = 1;  ///< Metres up to its opening.
    bool hasTakenItems = false;
};

}  // namespace Tarnmoor
