#include "tools/bake/models/foods.h"

namespace Bake {
namespace {

constexpr Color kMocha = Color::Hex(0xA9683F);

Shape Straw(const Color& color, float top = 0.41f) {
    return Rod({0.02f, 0.22f, 0}, {0.08f, top, 0}, 0.02f, color, 3);
}

/// Whipped cream or soft ice.
Shape Swirl(float radius, const Color& color) {
    return Lathe({{1, 0, color}, {0.85f, 0.38f}, {0.55f, 0.45f}, {0.45f, 0.8f}, {0, 1.15f}}, 6).Scaled(radius);
}

Shape Berry(float radius, const Color& color) {
    return Ball(radius, color, 4, 2);
}

/// A glass filled with two layers.
Shape Tumbler(const Color& lower, const Color& upper) {
    return Lathe({{0.095f, 0, lower},
                  {0.115f, 0.12f, upper},
                  {0.132f, 0.23f, kIce},
                  {0.145f, 0.27f},
                  {0.12f, 0.27f, upper},
                  {0, 0.27f}});
}

Shape IceCubes() {
    return Box({0.07f, 0.06f, 0.07f}, kIce).Turned(12, 25, 0).At(0, 0.245f, 0.055f).Ring(3);
}

Shape Scoop(float radius, const Color& color) {
    return Lathe({{0.8f, -0.45f, color}, {1, 0.05f}, {0.72f, 0.68f}, {0, 0.98f}}).Scaled(radius);
}

Shape Cone(float height) {
    return Lathe({{0.03f, 0, kCrust}, {0.095f, height - 0.05f, Lighter(kCrust)}, {0.115f, height}}, 6);
}

Shape Biscuit(const Color& color, float height) {
    return Lathe({{0.16f, 0, color}, {0.18f, height * 0.45f}, {0.145f, height}, {0, height}}, 9);
}

Shape Jar(const Color& color) {
    return Lathe(
        {{0.08f, 0, color}, {0.135f, 0.07f}, {0.125f, 0.21f, kWhite}, {0.13f, 0.25f, Lighter(color, 0.2f)}, {0, 0.3f}});
}

Shape FruitSlice(const Color& rind, const Color& flesh) {
    return Shape{Extrusion(Circle(0.075f, 6), 0.025f, rind), Dot(0.055f, flesh, 6).At(0, 0, 0.015f).TwoSided()}.At(
        -0.11f, 0.28f, 0);
}

Shape Sack(const Color& color, const Color& filling) {
    return Lathe({{0.13f, 0, color},
                  {0.175f, 0.08f},
                  {0.145f, 0.19f, Lighter(color)},
                  {0.17f, 0.24f},
                  {0.13f, 0.25f, filling},
                  {0, 0.28f}});
}

Shape BagelHalf(float height, const Color& color) {
    return Lathe({{0.16f, 0, color}, {0.18f, height * 0.45f}, {0.12f, height}, {0.06f, height * 0.7f}, {0.04f, 0}});
}

Shape Seeds(float height, const Color& color) {
    return Patch(0.035f, 0.018f, color).Turned(0, 35, 0).At(0, height + 0.002f, 0.112f).Ring(7);
}

}  // namespace

Shape BeanMark(float radius, const Color& color, const Color& crease) {
    return Shape{Dot(radius, color).Scaled(0.75f, 1, 1), Panel(radius * 0.18f, radius * 1.8f, crease).At(0, 0, 0.003f)}
        .Turned(0, 0, 25);
}

FoodLine HotCoffee() {
    const Shape paperCup = Lathe({{0.09f, 0, kWhite},
                                  {0.101f, 0.06f, kWood},
                                  {0.12f, 0.17f, kWhite},
                                  {0.13f, 0.23f, kEspresso},
                                  {0.148f, 0.23f},
                                  {0.14f, 0.265f},
                                  {0.11f, 0.3f, kCocoa},
                                  {0, 0.3f}});
    const Shape handle =
        Extrusion({{0, 0.07f}, {0.09f, 0.11f}, {0.09f, 0.22f}, {0, 0.23f}}, 0.045f, kTeal).At(0.115f, 0, 0);
    const Shape mug{Lathe({{0.19f, 0.03f, kWhite},
                           {0.09f, 0.01f, kTeal},
                           {0.14f, 0.1f},
                           {0.15f, 0.28f, kWhite},
                           {0.125f, 0.28f, kMocha},
                           {0, 0.28f}}),
                    handle, Decal(Heart(0.075f), kCream).Laid().Up(0.284f)};
    const Shape mocha{Lathe({{0.09f, 0, kCoral},
                             {0.108f, 0.07f, kButter},
                             {0.122f, 0.13f, kCoral},
                             {0.145f, 0.22f, kCocoa},
                             {0, 0.22f}}),
                      Swirl(0.125f, kCream).Up(0.22f), Berry(0.045f, kCherry).Up(0.37f),
                      Rod({0.05f, 0.22f, 0}, {0.14f, 0.38f, 0}, 0.022f, kCocoa, 3)};
    return {
        "hot_coffee",
        kCoral,
        {Sack(kLatte, kEspresso), BeanMark(0.05f, kEspresso, kLatte).Turned(-14, 0, 0).At(0, 0.13f, 0.156f).TwoSided()},
        {paperCup, mug, mocha}};
}

FoodLine IcedCoffee() {
    const Shape bucket{Lathe({{0.12f, 0, kDenim}, {0.15f, 0.16f, kSky}, {0.17f, 0.2f, kIce}, {0, 0.2f}}),
                       Box({0.1f, 0.1f, 0.1f}, kWhite).Turned(14, 25, 0).At(0, 0.165f, 0.07f).Ring(3)};
    return {"iced_coffee",
            kSky,
            bucket,
            {Shape{Tumbler(kEspresso, kCocoa), IceCubes(), Straw(kTeal)},
             Shape{Tumbler(kCream, kMocha), IceCubes(), Straw(kCoral)},
             Shape{Tumbler(kCocoa, kCrust), Swirl(0.12f, kWhite).Up(0.26f), Straw(kDenim, 0.46f)}}};
}

FoodLine IceCream() {
    const Shape carton{Box({0.22f, 0.1f, 0.22f}, kPink), Box({0.22f, 0.1f, 0.22f}, kWhite).Up(0.1f),
                       Extrusion({{-0.11f, 0.2f}, {0.11f, 0.2f}, {0, 0.28f}}, 0.22f, kWhite),
                       Box({0.025f, 0.05f, 0.22f}, kPink).Up(0.26f)};
    const Shape sundae{Lathe({{0.1f, 0, kSky}, {0.035f, 0.05f}, {0.18f, 0.18f, kCream}, {0, 0.18f}}, 7),
                       Dome(0.095f, kPink, 5).At(0, 0.18f, 0.07f),
                       Dome(0.095f, kMint, 5).At(0.07f, 0.18f, -0.045f),
                       Dome(0.095f, kCocoa, 5).At(-0.07f, 0.18f, -0.045f),
                       Berry(0.05f, kCherry).Up(0.3f),
                       Rod({0, 0.2f, -0.03f}, {0.1f, 0.39f, -0.06f}, 0.025f, kCrust, 3)};
    return {"ice_cream",
            kPink,
            carton,
            {Shape{Cone(0.19f), Swirl(0.14f, kCream).Up(0.185f)},
             Shape{Cone(0.16f), Scoop(0.13f, kMint).Up(0.19f), Scoop(0.105f, kPink).Up(0.3f),
                   Berry(0.035f, kCherry).Up(0.42f)},
             sundae}};
}

FoodLine Cookie() {
    const Shape chip = Lathe({{0.035f, 0, kEspresso}, {0, 0.03f}}, 5).Up(0.1f);
    const Shape sandwich{Lathe({{0.18f, 0, kEspresso}, {0.18f, 0.04f}, {0.16f, 0.04f, kWhite}, {0.16f, 0.085f}}, 9),
                         Biscuit(kEspresso, 0.045f).Up(0.08f), Decal(Heart(0.085f), kPink).Laid().Up(0.128f)};
    const Shape star{Extrusion(Star(0.22f, 5, 0.6f), 0.08f, kCrust).Laid().Up(0.04f),
                     Extrusion(Star(0.18f, 5, 0.58f), 0.03f, kPink).Laid().Up(0.095f),
                     Berry(0.025f, kWhite).At(0, 0.115f, -0.1f).Ring(5), Berry(0.04f, kButter).Up(0.12f)};
    const Shape dough{Lathe({{0.1f, 0, kPlum}, {0.17f, 0.09f}, {0.18f, 0.16f, kWhite}, {0.14f, 0.16f}}),
                      Dome(0.145f, kLatte).Scaled(1, 0.8f, 1).Up(0.15f),
                      chip.Turned(35, 0, 0).At(0, 0.15f, 0.02f).Ring(4)};
    return {"cookie",
            kPlum,
            dough,
            {Shape{Biscuit(kCrust, 0.1f), chip, chip.At(0, 0, 0.095f).Ring(5)}, sandwich, star},
            45};
}

FoodLine Bagel() {
    const Shape base = Lathe({{0.15f, 0, kCrust}, {0.18f, 0.045f}});
    const Shape cheese = Lathe({{0.185f, 0.04f, kWhite}, {0.175f, 0.085f}, {0, 0.085f}});
    const Shape salmon{Decal(Star(0.235f, 6, 0.75f), kLeaf).Laid().Up(0.047f),
                       Cylinder(0.195f, 0.04f, kCoral, 6).Up(0.047f)};
    const Shape flour{Sack(kCream, kWhite), Dot(0.05f, kCrust, 6).Turned(-14, 0, 0).At(0, 0.13f, 0.156f).TwoSided()};
    return {"bagel",
            kButter,
            flour,
            {Shape{BagelHalf(0.13f, kCrust), Seeds(0.13f, kCream)},
             Shape{base, cheese, BagelHalf(0.075f, kWood).Scaled(0.93f, 1, 0.93f).Up(0.08f), Seeds(0.155f, kEspresso)},
             Shape{base, salmon, BagelHalf(0.075f, kCrust).Scaled(0.9f, 1, 0.9f).Up(0.085f), Seeds(0.16f, kCream)}},
            40};
}

FoodLine Smoothie() {
    const Shape punnet{Box({0.3f, 0.14f, 0.3f}, kGrass), Dome(0.09f, kCherry, 5).At(0.06f, 0.14f, 0.06f),
                       Dome(0.1f, kOrange, 5).At(-0.06f, 0.14f, -0.05f),
                       Dome(0.075f, kPlum, 5).At(0.07f, 0.14f, -0.07f),
                       Dome(0.075f, kButter, 5).At(-0.07f, 0.14f, 0.07f)};
    const Shape parasol{Lathe({{0.12f, 0.2f, kButter}, {0, 0.26f}}, 6), Rod({}, {0, 0.2f, 0}, 0.01f, kWhite, 3)};
    return {"smoothie",
            kGrass,
            punnet,
            {Shape{Jar(Lerp(kPink, kCherry, 0.3f)), Straw(kWhite), Berry(0.05f, kCherry).At(-0.05f, 0.31f, 0)},
             Shape{Jar(kOrange), Straw(kLeaf), FruitSlice(kLeaf, Lighter(kGrass))},
             Shape{Jar(kPlum), parasol.Turned(0, 0, -25).At(0.02f, 0.22f, 0), FruitSlice(kOrange, kButter)}}};
}

std::vector<FoodLine> FoodLines() {
    return {HotCoffee(), IcedCoffee(), IceCream(), Cookie(), Bagel(), Smoothie()};
}

namespace {

const Recipe kFoods([](const Output& output) {
    for (const FoodLine& line : FoodLines()) {
        WriteModels(output, "ingredients", {{line.Name, line.Ingredient}});
        for (std::size_t tier = 0; tier < line.Tiers.size(); ++tier)
            WriteModels(output, "food", {{fmt::format("{}_{}", line.Name, tier), line.Tiers[tier]}});
    }
});

}  // namespace
}  // namespace Bake
