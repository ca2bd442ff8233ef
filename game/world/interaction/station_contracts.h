#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"

namespace Tarnmoor {

class InteractorController;
class TaskerController;
struct TaskData;

/// What a station offers the player, who works it by standing still in its zone.
class IInteractableObject {
public:
    /// Seconds of standing for one interaction.
    virtual float InteractionDuration() const = 0;
    /// Seconds that must have passed since the player's last interaction, at whatever station.
    virtual float InteractorCooldown() const = 0;
    /// Whether the timer may run.
    virtual bool CanInteract(InteractorController& interactor) = 0;
    virtual void DoInteract(InteractorController& interactor) = 0;

    virtual void OnEnterInteractionArea(InteractorController& /*interactor*/) {}
    virtual void OnLeaveInteractionArea() {}
    /// The timer begins to run.
    virtual void OnStartInteraction(InteractorController& /*interactor*/) {}
    /// The timer stops: after each interaction, when the player moves, or when there is nothing left to do.
    virtual void OnEndInteraction(InteractorController& /*interactor*/) {}
    /// In seconds.
    virtual void SetTaskableProgress(float /*progress*/) {}

protected:
    ~IInteractableObject() = default;
};

/// What a station offers employees, who walk to it as one step of a task.
class ITaskableObject {
public:
    /// Seconds of work for one step.
    virtual float TaskDuration() const = 0;
    /// Whether the step can be done now. Without a tasker: whether anybody could do it.
    virtual bool CanPerfomTaskable(Ref<TaskerController> tasker) = 0;
    /// The effect of the step.
    virtual void OnPerformTaskableApply(TaskerController& tasker) = 0;
    virtual void OnPerformTaskableStart(TaskerController& /*tasker*/) {}
    /// Also when the step had no effect.
    virtual void OnPerformTaskableEnd(TaskerController& /*tasker*/) {}
    virtual StackType GetStackType() const { return StackType::NONE; }

    /// Whether the station wants an employee now.
    virtual bool CanBuildTask() { return false; }
    virtual std::shared_ptr<TaskData> BuildTask() { return nullptr; }
    /// In seconds.
    virtual void SetTaskableProgress(float /*progress*/) {}

protected:
    ~ITaskableObject() = default;
};

/// Base of the stations that both the player and employees work. Unless it says otherwise, a station takes both of
/// them equally long, and has no cooldown.
class Station : public Component, public IInteractableObject, public ITaskableObject {
public:
    float InteractorCooldown() const override { return 0; }
    float TaskDuration() const override { return InteractionDuration(); }
    void SetTaskableProgress(float) override {}
};

}  // namespace Tarnmoor
