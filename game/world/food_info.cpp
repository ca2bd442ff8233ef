/*
 * Looks up a food's current tier in the game manager and derives its cooking time from it, so
 * nothing here needs updating after an upgrade.
 */
#include "game/world/food_info.h"

#include "game/core/progression/game_manager.h"

namespace Tarnmoor {

void FoodInfo::Describe(Fields& fields) {
    fields("Type", Type)("NewFoodDisplayType", NewFoodDisplayType)("Icon", Icon)("FoodName", FoodName);
    fields("BasePrice", BasePrice)("BaseCookingTime", BaseCookingTime);
    fields("UnlockCookingTime1", UnlockCookingTime1)("UnlockCookingTime2", UnlockCookingTime2);
    fields("UnlockRating1", UnlockRating1)("UnlockRating2", UnlockRating2);
    fields("UnlockPrice1", UnlockPrice1)("UnlockPrice2", UnlockPrice2);
}

int FoodInfo::Level() const {
    return GameManager::Instance()->GetFoodLevel(Type);
}

float FoodInfo::CookingTime() const {
    const int level = Level();
    // Any level other than 1 or 2 uses the base time; the defaults give 5, 4 and 3 seconds for
    // levels 0, 1 and 2.
    return level == 1 ? UnlockCookingTime1 : level == 2 ? UnlockCookingTime2 : BaseCookingTime;
}

}  // namespace Tarnmoor
