#pragma once

#include <array>

namespace Tarnmoor {

/// The kind of a stacked item. `NONE` also means "any" in a query.
enum class StackType {
    // clang-format off
    INGREDIENT_01 = 0, INGREDIENT_02, INGREDIENT_03, INGREDIENT_04, INGREDIENT_05, INGREDIENT_06,
    FOOD_01 = 100, FOOD_02, FOOD_03, FOOD_04, FOOD_05, FOOD_06,
    TRASH = 200, TOILET, MONEY = 300, NONE = 999,
    // clang-format on
};

constexpr auto EnumValues(StackType) {
    using enum StackType;
    return std::array{INGREDIENT_01, INGREDIENT_02, INGREDIENT_03, INGREDIENT_04, INGREDIENT_05, INGREDIENT_06,
                      FOOD_01,       FOOD_02,       FOOD_03,       FOOD_04,       FOOD_05,       FOOD_06,
                      TRASH,         TOILET,        MONEY,         NONE};
}

/// In the order in which they join the menu.
inline constexpr std::array kFoods{StackType::FOOD_01, StackType::FOOD_02, StackType::FOOD_03,
                                   StackType::FOOD_04, StackType::FOOD_05, StackType::FOOD_06};

constexpr bool IsFood(StackType type) {
    return type >= kFoods.front() && type <= kFoods.back();
}

/// Whether `type` answers a query for `wanted`.
constexpr bool Matches(StackType wanted, StackType type) {
    return wanted == StackType::NONE || wanted == type;
}

/// What an upgrade raises.
enum class StatType { MoveSpeed, Capacity, EmployeeServer, EmployeeCleaner, EmployeeLoader };

/// What a pick-up gives.
enum class ItemType { Money, Capacity, MoveSpeed, LegendaryChef, Leaflet, Gem };

enum class CurrencyType { Money, Gem };

}  // namespace Tarnmoor
