/*
 * Uses the food's level as the index of the model to show, and remembers the food so that an
 * upgrade can refresh it.
 */
#include "game/world/helpers/food_animation.h"

#include "game/core/helpers/util.h"
#include "game/core/progression/game_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<FoodAnimation> kFoodAnimation;

}  // namespace

void FoodAnimation::OnCreate() {
    GameManager::Instance()->OnFoodUpgrade.Subscribe(this, [this] {
        // Before the first SetVisual there is no food to refresh.
        if (shownFood) SetVisual(*shownFood);
    });
}

void FoodAnimation::SetVisual(StackType foodType) {
    shownFood = foodType;
    Util::ShowOnly(FoodList, GameManager::Instance()->GetFoodLevel(foodType));
}

}  // namespace Tarnmoor
