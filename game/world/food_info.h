#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"
#include "platform/render/sprite.h"

namespace Tarnmoor {

/// Which models show a food off when it gets a new tier.
enum class NewFoodDisplayType { Hot_Coffee, Iced_Coffee, Icecream, Cookie, Bagel_Sandwich, Smoothie };

/// One food of a map's catalogue. Values that end in 1 and 2 are those of its upper tiers.
struct FoodInfo {
    StackType Type = StackType::FOOD_01;
    Tarnmoor::NewFoodDisplayType NewFoodDisplayType{};
    std::vector<Asset<Sprite>> Icon;  ///< By tier.
    std::string FoodName;
    int BasePrice = 0;
    float BaseCookingTime = 5;  ///< Seconds.
    float UnlockCookingTime1 = 4;
    float UnlockCookingTime2 = 3;
    float UnlockRating1 = 0;  ///< The stars that the café needs before the tier is for sale.
    float UnlockRating2 = 0;
    int UnlockPrice1 = 0;
    int UnlockPrice2 = 0;

    void Describe(Fields& fields);

    // As the food stands on the open map.
    int Level() const;
    int SalePrice() const { return BasePrice + 2 * Level(); }
    float CookingTime() const;
};

}  // namespace Tarnmoor
