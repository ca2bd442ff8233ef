/*
 * Models one supply station for each of six food lines and writes each under its line's name in
 * the set "supplies". The builders share one signature, taking the line and returning a shape, so
 * a single helper can pair any line with any builder. They use the line's paint for the station
 * itself, and all but the ice chest and the fruit stall also show its ingredient, scaled up.
 */
#include "tools/bake/models/foods.h"
#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

Shape Pallet(const FoodLine& line) {
    // The slats end at 0.08 + 0.05 = 0.13, the height at which both sack builders set down their
    // load.
    return {Box({1.1f, 0.08f, 0.8f}, kCocoa), Box({0.25f, 0.05f, 0.9f}, line.Paint).Row(4, {0.31f, 0, 0}).Up(0.08f)};
}

Shape BeanSacks(const FoodLine& line) {
    const Shape& sack = line.Ingredient;
    return {Pallet(line), sack.Scaled(2, 2.9f, 2).At(0.22f, 0.13f, -0.1f),
            sack.Scaled(1.5f, 2, 1.5f).At(-0.32f, 0.13f, -0.16f),
            sack.Scaled(1.2f, 1.3f, 1.2f).At(-0.2f, 0.13f, 0.24f)};
}

Shape IceChest(const FoodLine& line) {
    const Shape cube = Block({0.2f, 0.2f, 0.2f}, kIce, 0.03f).Turned(15, 25, 10);
    // The cubes start below the dark surface at 0.624, so only their upper parts show. The lid is
    // raised by half its height before it is tilted, which makes it lean from its lower edge.
    return {Block({1.15f, 0.56f, 0.8f}, line.Paint),
            Slab({1.2f, 0.08f, 0.85f}, kWhite).Up(0.54f),
            Patch(1, 0.65f, kDenim).Up(0.624f),
            Pillow({1.2f, 0.6f, 0.08f}, kWhite, 0.03f).Up(0.3f).Turned(-8, 0, 0).At(0, 0.6f, -0.38f),
            Decal(Star(0.2f, 6, 0.4f), kDenim).Turned(-8, 0, 0).At(0, 0.91f, -0.375f),
            cube.Row(3, {0.31f, 0, 0}).At(0, 0.55f, -0.14f),
            cube.Turned(0, 50, 0).Row(3, {0.29f, 0, 0}).At(0, 0.54f, 0.15f),
            Decal(Star(0.16f, 6, 0.4f), kWhite).At(0, 0.28f, 0.404f)};
}

Shape MilkFridge(const FoodLine& line) {
    const Shape fridge{Block({0.72f, 1.35f, 0.7f}, line.Paint, 0.09f),
                       Panel(0.54f, 0.025f, Darker(line.Paint, 0.5f)).At(0, 0.88f, 0.354f),
                       Box({0.05f, 0.26f, 0.06f}, kWhite).At(-0.2f, 0.52f, 0.37f),
                       Box({0.05f, 0.16f, 0.06f}, kWhite).At(-0.2f, 0.96f, 0.37f),
                       Decal(Heart(0.1f), kWhite).At(0.08f, 1.07f, 0.354f)};
    return {fridge.At(0.25f, 0, -0.06f), Crate({0.48f, 0.45f, 0.75f}).At(-0.36f, 0, 0),
            line.Ingredient.Scaled(1.2f).Row(2, {0, 0, 0.34f}).At(-0.36f, 0.45f, 0)};
}

Shape DoughRack(const FoodLine& line) {
    // The rod is 10 cm longer than the roller at both ends, which forms the handles. The pin is
    // built upright and then laid down.
    const Shape pin =
        Shape{Cylinder(0.055f, 0.34f, kWood, 6), Rod({0, -0.1f, 0}, {0, 0.44f, 0}, 0.025f, kCocoa)}.Turned(90, 20, 0);
    return {Cabinet(1.2f, 0.85f, line.Paint, kLatte),
            line.Ingredient.Scaled(1.9f, 1.6f, 1.9f).At(0.24f, kWorktop, -0.04f),
            Dot(0.26f, kCream).Laid().At(-0.32f, kWorktop + 0.004f, 0), pin.At(-0.38f, kWorktop + 0.05f, -0.16f)};
}

Shape FlourSacks(const FoodLine& line) {
    const Shape sack{Pillow({0.56f, 0.24f, 0.8f}, kCream, 0.09f), Patch(0.36f, 0.2f, kCrust).Up(0.124f)};
    // Sacks are 0.24 thick but stacked 0.23 apart, so they press 1 cm into each other. The first
    // is centred at 0.13 + 0.12 = 0.25.
    return {Pallet(line), sack.At(0.28f, 0.25f, 0), sack.Turned(0, 8, 0).At(0.28f, 0.48f, 0),
            sack.Turned(0, -7, 0).At(0.26f, 0.71f, 0),
            line.Ingredient.Scaled(1.7f, 2.3f, 1.7f).At(-0.3f, 0.13f, 0.08f)};
}

Shape FruitStall(const FoodLine& line) {
    const auto tray = [](const Color& fruit) {
        return Shape{Box({0.36f, 0.14f, 0.76f}, kLatte),
                     Dome(0.125f, fruit, 6).Scaled(1.1f, 1.3f, 1).Row(3, {0, 0, 0.23f}).Up(0.14f)};
    };
    const Shape trays{tray(kCherry).At(-0.38f, 0, 0), tray(kButter), tray(kOrange).At(0.38f, 0, 0)};
    // The trays are tilted together, so they stay in one plane with the front edge lower.
    return {Block({1.2f, 0.5f, 0.8f}, line.Paint), trays.Turned(14, 0, 0).Up(0.54f),
            Box({1.14f, 0.2f, 0.1f}, kWood).At(0, 0.48f, -0.32f)};
}

const Recipe kSupplies([](const Output& output) {
    // The line is held by reference only until the call returns, so passing a temporary is fine.
    const auto write = [&](const FoodLine& line, Shape (*supply)(const FoodLine&)) {
        WriteModels(output, "supplies", {{line.Name, supply(line)}});
    };
    write(HotCoffee(), BeanSacks);
    write(IcedCoffee(), IceChest);
    write(IceCream(), MilkFridge);
    write(Cookie(), DoughRack);
    write(Bagel(), FlourSacks);
    write(Smoothie(), FruitStall);
});

}  // namespace
}  // namespace Bake
