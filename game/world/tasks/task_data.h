#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"

namespace Tarnmoor {

class TaskableController;

/// An employee's job.
enum class TaskType { COOK, SERVE, CLEAN, DELIVER, HANDLE_PAYMENT, HANDLE_PAYMENT_2, THROW_UNUSED_ITEM };

/// A part of the café, with its own seats, counter and staff. `NONE` means "any" in a query for tasks.
enum class TaskArea { NONE, AREA_1, AREA_2, AREA_3 };

/// The role under which other stations and employees find a station.
enum class TaskObjectType {
    INGREDIENT_TAKE_OUT,
    INGREDIENT_STORE,
    FOOD_COOK,
    FOOD_STORE,
    FOOD_TAKE_OUT,
    COUNTER,
    DELIVERY,
    TABLE_CLEAN,
    TRASH_DISPOSE,
    COUNTER_2,
};

/// One piece of work that a station has asked for.
struct TaskData {
    Tarnmoor::TaskType TaskType = Tarnmoor::TaskType::COOK;
    Tarnmoor::StackType StackType = Tarnmoor::StackType::INGREDIENT_01;
    Tarnmoor::TaskArea TaskArea = Tarnmoor::TaskArea::NONE;
    std::vector<Ref<TaskableController>> TaskableSequence;  ///< The stations to work, in order.
    bool IsOccupied = false;                                ///< An employee has taken it.
};

inline std::shared_ptr<TaskData> MakeTask(TaskData task) {
    return std::make_shared<TaskData>(std::move(task));
}

/// The sequence that takes `count` items from one station, and then puts them down at another.
inline std::vector<Ref<TaskableController>> Haul(Ref<TaskableController> from, Ref<TaskableController> to, int count) {
    std::vector<Ref<TaskableController>> sequence(std::max(count, 0), from);
    sequence.resize(2 * sequence.size(), to);
    return sequence;
}

}  // namespace Tarnmoor
