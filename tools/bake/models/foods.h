#pragma once

#include "tools/bake/builder/model.h"

namespace Bake {

/// One kind of food, from its ingredient to its best tier.
struct FoodLine {
    std::string Name;
    Color Paint;  ///< Of its stations, so that a player sees which belong together.
    Shape Ingredient;
    std::array<Shape, 3> Tiers;
};

// `detail` multiplies the sides of what is round. The café needs 1; an icon, which is seen from close by, more.
FoodLine HotCoffee(int detail = 1);
FoodLine IcedCoffee(int detail = 1);
FoodLine IceCream(int detail = 1);
FoodLine Cookie(int detail = 1);
FoodLine Bagel(int detail = 1);
FoodLine Smoothie(int detail = 1);
std::vector<FoodLine> FoodLines(int detail = 1);

/// A coffee bean that faces forward, as a label.
Shape BeanMark(float radius, const Color& color, const Color& crease);

}  // namespace Bake
