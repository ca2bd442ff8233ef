#pragma once

#include "game/world/interaction/interactable_controller.h"
#include "game/world/tasks/task_data.h"

namespace Tarnmoor {

class TaskerController;

}  // namespace Tarnmoor

namespace Playtest {

using namespace Tarnmoor;

/// The stations and the staff that the open map has at the moment, and what follows from them.
class Cafe {
public:
    Cafe();

    /// The stations of one kind that the player can work.
    template <class T>
    std::vector<Ref<T>> Stations() const {
        std::vector<Ref<T>> stations;
        for (const Ref<InteractableController>& workplace : workplaces) {
            if (const Ref<T> station = workplace->GetComponent<T>()) stations.push_back(station);
        }
        return stations;
    }

    /// Whether somebody is employed for such work.
    bool HasStaffFor(TaskType job, StackType item = StackType::NONE, TaskArea area = TaskArea::NONE) const;
    /// How much of the work that staff do for money waits with no employee on it: orders whose food lies ready, trash
    /// and dirty toilets, empty trays.
    int WaitingWork(TaskType job) const;
    /// Whether an employee has taken a task that leads to the station.
    static bool IsAttended(const Component& station);

    /// How many of a food are ordered, or missing at the truck, with no employee seeing to it.
    int Demand(StackType food) const;
    /// How many of a food lie ready, and how many more would fit beside them.
    int ShelfStock(StackType food) const;
    int ShelfRoom(StackType food) const;
    /// Whether there is anywhere to put an item but the bin.
    bool HasUseFor(StackType item) const;
    /// What the machines make of an ingredient; `NONE` while its machine is missing.
    StackType FoodFrom(StackType ingredient) const;
    std::int64_t MoneyOnPiles() const;

private:
    std::vector<Ref<InteractableController>> workplaces;
    std::vector<Ref<TaskerController>> staff;
};

}  // namespace Playtest
