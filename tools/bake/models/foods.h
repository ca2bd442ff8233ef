#pragma once

#include "tools/bake/builder/model.h"

namespace Bake {

/// One kind of food, from its ingredient to its best tier.
struct FoodLine {
    std::string Name;
    Color Paint;  ///< Of its stations, so that a player sees which belong together.
    Shape Ingredient;
    std::array<Shape, 3> Tiers;
    float IconPitch = 24;  ///< Degrees; flat foods are best seen from above.
};

FoodLine HotCoffee();
FoodLine IcedCoffee();
FoodLine IceCream();
FoodLine Cookie();
FoodLine Bagel();
FoodLine Smoothie();
std::vector<FoodLine> FoodLines();

/// A coffee bean that faces forward, as a label.
Shape BeanMark(float radius, const Color& color, const Color& crease);

}  // namespace Bake
