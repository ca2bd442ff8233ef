#pragma once

#include "game/world/food_info.h"

namespace Tarnmoor {

/// A small stage away from the café, holding every tier of every food, on which the showcase camera looks at one.
class NewFoodDisplay : public Component {
public:
    /// The catalogue's name for each of the six lists; the stage itself goes by the food's kind.
    using NewFoodDisplayType = Tarnmoor::NewFoodDisplayType;

    void Describe(Fields& fields) override;

    /// Shows the model of the food's tier alone; a kind that is not a food shows none.
    void ShowNewFood(StackType type, int index) const;
    /// The models of one food by tier, or none.
    const std::vector<Ref<SceneObject>>* ModelsOf(StackType type) const;

private:
    // By tier.
    std::vector<Ref<SceneObject>> hotCoffeeList, icedCoffeeList, icecreamList, cookieList, bagelSandwichList,
        smoothieList;
};

}  // namespace Tarnmoor
