/*
 * Puts one food model on the stage at a time. Each request switches off all six lists before it
 * looks up the wanted list and tier, so a request that matches nothing leaves the stage empty.
 */
#include "game/screens/showcase/new_food_display.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<NewFoodDisplay> kNewFoodDisplay;

}  // namespace

void NewFoodDisplay::Describe(Fields& fields) {
    fields("hotCoffeeList", hotCoffeeList)("icedCoffeeList", icedCoffeeList)("icecreamList", icecreamList);
    fields("cookieList", cookieList)("bagelSandwichList", bagelSandwichList)("smoothieList", smoothieList);
}

void NewFoodDisplay::ShowNewFood(StackType type, int index) const {
    // A list added to the class has to be named here too, or its last model stays on beside the
    // next food.
    for (const auto* list :
         {&hotCoffeeList, &icedCoffeeList, &icecreamList, &cookieList, &bagelSandwichList, &smoothieList}) {
        for (const Ref<SceneObject>& model : *list) SetActiveIfPresent(model, false);
    }
    const std::vector<Ref<SceneObject>>* models = ModelsOf(type);
    // Tiers count from 0: in a list of 3, index 2 shows the last model and 3 shows none.
    if (models && index >= 0 && index < std::ssize(*models)) SetActiveIfPresent((*models)[index], true);
}

const std::vector<Ref<SceneObject>>* NewFoodDisplay::ModelsOf(StackType type) const {
    switch (type) {
        case StackType::FOOD_01: return &hotCoffeeList;
        case StackType::FOOD_02: return &icedCoffeeList;
        case StackType::FOOD_03: return &icecreamList;
        case StackType::FOOD_04: return &cookieList;
        case StackType::FOOD_05: return &bagelSandwichList;
        case StackType::FOOD_06: return &smoothieList;
        default: return nullptr;
    }
}

}  // namespace Tarnmoor
