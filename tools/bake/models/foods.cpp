/*
 * Models six lines of food, with three tiers and an ingredient for each, and writes them out for
 * the café. Helpers make cups, scoops, biscuits and toppings around the y axis, and the line
 * builders stack them by heights that must agree with the helpers' profiles. `detail` passes from
 * FoodLines down to the helpers, where it multiplies side counts and sometimes picks another
 * construction; the ingredients don't depend on it. The recipe at the end uses the default detail,
 * while other callers may ask for finer shapes through the same functions.
 */
#include "tools/bake/models/foods.h"

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr Color kMocha = Color::Hex(0xA9683F);

// The foot at 0.22 is below the surface of a Tumbler or Jar, so the straw seems to stand in the
// drink. `top` is raised for a drink whose cream would otherwise bury it. With few sides the straw
// is drawn thicker.
Shape Straw(int detail, const Color& color, float top = 0.41f) {
    return Rod({0.02f, 0.22f, 0}, {0.08f, top, 0}, detail > 1 ? 0.015f : 0.02f, color, 3 * detail);
}

/// Whipped cream or soft ice.
Shape Swirl(int detail, float radius, const Color& color) {
    const int coils = detail > 1 ? 3 : 2;
    std::vector<LathePoint> outline;
    // Coils stack upwards and get narrower. With two of them, the first runs from height 0 to 0.40
    // at about full width, and the second from 0.475 to 0.88 at a width of 0.575. The slanted step
    // between them forms the groove. All of this is in units of `radius`, so the tip ends at 1.25
    // times it.
    for (int i = 0; i < coils; ++i) {
        const float width = 1 - 0.85f * i / coils, foot = 0.95f * i / coils, height = 0.95f / coils;
        outline.push_back({width * 0.92f, foot, color});
        if (detail > 1) outline.push_back({width, foot + height * 0.4f});
        outline.push_back({width * 0.86f, foot + height * 0.85f});
    }
    outline.push_back({0, 1.25f});
    return Lathe(outline, 6 * detail).Scaled(radius);
}

Shape Berry(int detail, float radius, const Color& color) {
    // A ball with more sides fills more of its radius, so the finer one is made smaller to look
    // about the same size.
    return Ball(detail > 1 ? radius * 0.85f : radius, color, 4 * detail, 2 * detail);
}

/// A glass filled with two layers, under a surface of its own.
Shape Tumbler(int detail, const Color& lower, const Color& upper, const Color& surface) {
    // The drink is opaque: its surface is a flat disc at 0.27, level with the rim. Ice, straws and
    // cream are placed against that height.
    return Lathe({{0.095f, 0, lower},
                  {0.115f, 0.12f, upper},
                  {0.132f, 0.23f, kIce},
                  {0.145f, 0.27f},
                  {0.12f, 0.27f, surface},
                  {0, 0.27f}},
                 8 * detail);
}

Shape IceCubes(int detail) {
    // The cubes start at 0.255, a little below the drink's surface at 0.27, so they appear to
    // float. They are tilted before they are moved, so each tips in place.
    return Block({0.07f, 0.06f, 0.07f}, kIce, detail > 1 ? 0.012f : 0).Turned(12, 25, 0).At(0, 0.255f, 0.055f).Ring(3);
}

Shape Scoop(int detail, float radius, const Color& color, int sides = 8) {
    // Squashed to 0.9 and raised by a tenth, the ball reaches from -0.8 to 1.0 of the radius. The
    // coarse profile below ends at 0.98, so toppings fit at either detail. `sides` is multiplied
    // by `detail` here, but taken as it is there.
    if (detail > 1) return Ball(radius, color, sides * detail, 4 * detail).Scaled(1, 0.9f, 1).Up(radius * 0.1f);
    return Lathe({{0.8f, -0.45f, color}, {1, 0.05f}, {0.72f, 0.68f}, {0, 0.98f}}, sides).Scaled(radius);
}

// `height` must exceed 0.05, or the profile would fold below its foot. The rim is 0.105 wide, and
// the ice that rests on it has to be wider to cover the mouth.
Shape Cone(int detail, float height) {
    return Lathe({{0.02f, 0, kCrust}, {0.08f, height - 0.05f, Lighter(kCrust)}, {0.105f, height}}, 6 * detail);
}

Shape Biscuit(int detail, const Color& color, float height) {
    return Lathe({{0.16f, 0, color}, {0.18f, height * 0.45f}, {0.145f, height}, {0, height}}, 9 * detail);
}

Shape Jar(int detail, const Color& color) {
    return Lathe(
        {{0.08f, 0, color}, {0.135f, 0.07f}, {0.125f, 0.21f, kWhite}, {0.13f, 0.25f, Lighter(color, 0.2f)}, {0, 0.3f}},
        8 * detail);
}

Shape FruitSlice(int detail, const Color& rind, const Color& flesh) {
    // The rind is 0.025 thick, so its face is at 0.0125 and the flesh at 0.015 clears it on both
    // sides.
    return Shape{Extrusion(Circle(0.075f, 6 * detail), 0.025f, rind),
                 Dot(0.055f, flesh, 6 * detail).At(0, 0, 0.015f).TwoSided()}
        .At(-0.11f, 0.28f, 0);
}

Shape Sack(const Color& color, const Color& filling) {
    return Lathe({{0.13f, 0, color},
                  {0.175f, 0.08f},
                  {0.145f, 0.19f, Lighter(color)},
                  {0.17f, 0.24f},
                  {0.13f, 0.25f, filling},
                  {0, 0.28f}});
}

/// A kraft-paper bag of beans with its top rolled over and a label on both faces: square where every cup is round.
Shape CoffeeBag() {
    const Shape label{Panel(0.17f, 0.15f, kCream), BeanMark(0.05f, kEspresso, kCream).At(0, 0, 0.002f)};
    // A Pillow is centred on its origin, unlike a Box or Block, which stands on its base; hence
    // the lift by half the height. The rolled top spans 0.225 to 0.285 and so overlaps the bag,
    // which ends at 0.25.
    return Shape{Pillow({0.26f, 0.25f, 0.16f}, kWood, 0.04f).Up(0.125f),
                 Pillow({0.25f, 0.06f, 0.08f}, Darker(kWood, 0.2f), 0.02f).Up(0.255f),
                 label.At(0, 0.12f, 0.082f).TwoSided()};
}

Shape BagelHalf(int detail, float height, const Color& color) {
    // Lifting the ring by its tube radius puts its foot at 0 and its top at 0.136. Scaling after
    // that keeps the foot in place and brings the top to `height`: for 0.085 the factor is 0.625.
    // Both constructions are 0.18 wide.
    if (detail > 1)
        return Torus(0.112f, 0.068f, color, 8 * detail, 4 * detail).Up(0.068f).Scaled(1, height / 0.136f, 1);
    return Lathe({{0.16f, 0, color}, {0.18f, height * 0.45f}, {0.12f, height}, {0.06f, height * 0.7f}, {0.04f, 0}});
}

Shape Seeds(int detail, float height, const Color& color) {
    // `height` is the top of the bagel, not of its upper half: a half of 0.085 lifted by 0.07
    // needs 0.155. At 0.108 from the axis the seeds lie near the crest of the ring.
    return Dot(0.02f, color, 4 * detail)
        .Scaled(1, 0.5f, 1)
        .Laid()
        .Turned(0, 35, 0)
        .At(0, height + 0.002f, 0.108f)
        .Ring(6 + detail);
}

}  // namespace

// The crease stands 0.003 before the bean whatever the radius, so the mark needs that much room in
// front when it is layered.
Shape BeanMark(float radius, const Color& color, const Color& crease) {
    return Shape{Dot(radius, color).Scaled(0.75f, 1, 1), Panel(radius * 0.18f, radius * 1.8f, crease).At(0, 0, 0.003f)}
        .Turned(0, 0, 25);
}

FoodLine HotCoffee(int detail) {
    const int sides = 8 * detail;
    // The bean leans by 10 degrees because the coral wall does: it widens by 0.019 over a height
    // of 0.11. At 0.115 the wall is about 0.11 from the axis, just behind the mark at 0.112.
    const Shape paperCup{Lathe({{0.09f, 0, kWhite},
                                {0.101f, 0.06f, kCoral},
                                {0.12f, 0.17f, kWhite},
                                {0.133f, 0.25f, kEspresso},
                                {0.146f, 0.25f},
                                {0.142f, 0.275f},
                                {0.11f, 0.3f, kCocoa},
                                {0, 0.3f}},
                               sides),
                         BeanMark(0.04f, kCream, kCoral).Turned(10, 0, 0).At(0, 0.115f, 0.112f)};
    const Shape handle = Torus(0.065f, 0.024f, kCoral, 5 * detail, 3 * detail).Tipped().At(0.16f, 0.17f, 0);
    // The profile begins at the edge of a saucer, 0.19 wide and 0.03 high, runs in to the foot and
    // then climbs the mug.
    const Shape mug{Lathe({{0.19f, 0.03f, kWhite},
                           {0.09f, 0, kCoral},
                           {0.14f, 0.1f},
                           {0.15f, 0.28f, kWhite},
                           {0.125f, 0.28f, kMocha},
                           {0, 0.28f}},
                          sides),
                    handle, Decal(Heart(0.075f), kCream).Laid().Up(0.284f)};
    // The cream starts at the surface, 0.22, and is 1.25 * 0.125 = 0.156 high, so its tip is at
    // 0.376, inside the cherry at 0.38.
    const Shape mocha{Lathe({{0.09f, 0, kCoral},
                             {0.108f, 0.07f, kButter},
                             {0.122f, 0.13f, kCoral},
                             {0.145f, 0.22f, kCocoa},
                             {0, 0.22f}},
                            sides),
                      Swirl(detail, 0.125f, kCream).Up(0.22f), Berry(detail, 0.045f, kCherry).Up(0.38f),
                      Rod({0.05f, 0.22f, 0}, {0.14f, 0.38f, 0}, 0.02f, kCocoa, 3 * detail)};
    const Shape beans = CoffeeBag();
    return {"hot_coffee", kCoral, beans, {paperCup, mug, mocha}};
}

FoodLine IcedCoffee(int detail) {
    const Shape bucket{Lathe({{0.12f, 0, kDenim}, {0.15f, 0.16f, kWhite}, {0.17f, 0.2f, kSky}, {0, 0.2f}}),
                       Box({0.1f, 0.1f, 0.1f}, kIce).Turned(14, 25, 0).At(0, 0.175f, 0.07f).Ring(3)};
    // The sleeve must stay just outside the Tumbler: at 0.07 the glass is about 0.107 wide and the
    // sleeve 0.112. A change to the glass's profile needs the same change here.
    return {"iced_coffee",
            kSky,
            bucket,
            // A sky-blue sleeve keeps the plain one apart from the hot cup, which is white and coral.
            {Shape{Tumbler(detail, kEspresso, kCocoa, kCocoa), IceCubes(detail), Straw(detail, kSky),
                   Lathe({{0.112f, 0.07f, kSky}, {0.128f, 0.18f}}, 8 * detail)},
             // Milk under the coffee and a cap of foam: pale where the plain one is dark.
             Shape{Tumbler(detail, kCream, kMocha, kCream), IceCubes(detail), Straw(detail, kSky)},
             Shape{Tumbler(detail, kCrust, kMocha, kCrust), Swirl(detail, 0.125f, kWhite).Up(0.27f),
                   Berry(detail, 0.04f, kCrust).Up(0.41f), Straw(detail, kDenim, 0.48f)}}};
}

FoodLine IceCream(int detail) {
    const Shape carton{Box({0.22f, 0.1f, 0.22f}, kPink), Box({0.22f, 0.1f, 0.22f}, kWhite).Up(0.1f),
                       Extrusion({{-0.11f, 0.2f}, {0.11f, 0.2f}, {0, 0.28f}}, 0.22f, kWhite),
                       Box({0.025f, 0.05f, 0.23f}, kPink).Up(0.26f)};
    // The ball moves out from the middle first and is turned after, so `heading` carries it around
    // the bowl. Headings of 0, 120 and 240 space three flavours evenly.
    const auto ball = [&](const Color& color, float heading) {
        return Scoop(detail, 0.085f, color, 5).At(0, 0.21f, 0.075f).Turned(0, heading, 0);
    };
    const Shape sundae{Lathe({{0.1f, 0, kPink}, {0.035f, 0.05f}, {0.18f, 0.18f, kCream}, {0, 0.18f}}, 7 * detail),
                       ball(kPink, 0),
                       ball(kMint, 120),
                       ball(kCocoa, 240),
                       Berry(detail, 0.05f, kCherry).Up(0.31f),
                       Rod({0, 0.2f, -0.03f}, {0.1f, 0.39f, -0.06f}, 0.02f, kCrust, 3 * detail)};
    return {"ice_cream",
            kPink,
            carton,
            {Shape{Cone(detail, 0.19f), Swirl(detail, 0.125f, kCream).Scaled(1, 1.25f, 1).Up(0.185f)},
             Shape{Cone(detail, 0.16f), Scoop(detail, 0.12f, kMint).Up(0.205f), Scoop(detail, 0.1f, kPink).Up(0.31f),
                   Berry(detail, 0.035f, kCherry).Up(0.425f)},
             sundae}};
}

FoodLine Cookie(int detail) {
    // The lift of 0.1 is part of the chip. On the biscuit, -0.02 brings it down to the top at
    // 0.08; on the dough, the lift becomes the arm that carries a turned chip out to the dome.
    const Shape chip = Lathe({{0.033f, 0, kEspresso}, {0, 0.03f}}, 5).Up(0.1f);
    // The filling ends at 0.095, above the underside of the upper biscuit at 0.085, so no gap
    // shows. That biscuit's top is at 0.13, with the heart just over it.
    const Shape sandwich{
        Lathe({{0.18f, 0, kCocoa}, {0.18f, 0.04f}, {0.17f, 0.04f, kWhite}, {0.17f, 0.095f}}, 9 * detail),
        Biscuit(detail, kCocoa, 0.045f).Up(0.085f), Decal(Heart(0.085f), Lighter(kPlum, 0.35f)).Laid().Up(0.133f)};
    const Shape star{Extrusion(Star(0.22f, 5, 0.6f), 0.08f, kCrust).Laid().Up(0.04f),
                     Extrusion(Star(0.18f, 5, 0.58f), 0.03f, Lighter(kPlum, 0.35f)).Laid().Up(0.095f),
                     Berry(detail, 0.025f, kWhite).At(0, 0.115f, -0.1f).Ring(5),
                     Berry(detail, 0.04f, kButter).Up(0.12f)};
    const Shape dough{Lathe({{0.1f, 0, kPlum}, {0.17f, 0.09f}, {0.18f, 0.16f, kWhite}, {0.14f, 0.16f}}),
                      Dome(0.145f, kLatte).Scaled(1, 0.8f, 1).Up(0.15f),
                      chip.Turned(35, 0, 0).At(0, 0.15f, 0.02f).Ring(4)};
    return {"cookie",
            kPlum,
            dough,
            // Pale dough with dark chips, where the bagel is a deep golden ring.
            {Shape{Biscuit(detail, kLatte, 0.08f), chip.Scaled(0.8f, 1, 0.7f).At(0.015f, -0.02f, 0.01f),
                   chip.Scaled(1, 1, 0.75f).Turned(0, 50, 0).At(0.02f, -0.02f, 0.1f).Ring(3),
                   chip.Scaled(0.6f, 1, 0.6f).At(-0.02f, -0.02f, -0.09f).Ring(3)},
             sandwich, star}};
}

FoodLine Bagel(int detail) {
    const Shape base = Lathe({{0.165f, 0, kCrust}, {0.185f, 0.045f}}, 8 * detail);
    // The cheese begins at 0.04, under the base's edge at 0.045, to close the seam. Its top at
    // 0.085 in turn reaches into the upper half, which starts at 0.07.
    const Shape cheese = Lathe({{0.185f, 0.04f, kWhite}, {0.175f, 0.085f}, {0, 0.085f}}, 8 * detail);
    const Shape salmon{Decal(Star(0.225f, 4 + 2 * detail, 0.84f), kLeaf).Laid().Up(0.047f),
                       Cylinder(0.18f, 0.04f, kCoral, 7 * detail).Up(0.047f)};
    const Shape flour{Sack(kButter, kWhite), Dot(0.05f, kWood, 6).Turned(-14, 0, 0).At(0, 0.13f, 0.156f).TwoSided()};
    return {"bagel",
            kButter,
            flour,
            {Shape{BagelHalf(detail, 0.13f, Lerp(kCrust, kWood, 0.35f)), Seeds(detail, 0.13f, kCream)},
             Shape{base, cheese, BagelHalf(detail, 0.085f, kWood).Scaled(0.95f, 1, 0.95f).Up(0.07f),
                   Seeds(detail, 0.155f, kEspresso)},
             Shape{base, salmon, BagelHalf(detail, 0.085f, kCrust).Scaled(0.92f, 1, 0.92f).Up(0.075f),
                   Seeds(detail, 0.16f, kCream)}}};
}

FoodLine Smoothie(int detail) {
    const Shape punnet{Box({0.3f, 0.16f, 0.3f}, kGrass), Dome(0.09f, kCherry, 5).At(0.06f, 0.16f, 0.06f),
                       Dome(0.1f, kOrange, 5).At(-0.06f, 0.16f, -0.05f),
                       Dome(0.075f, kPlum, 5).At(0.07f, 0.16f, -0.07f),
                       Dome(0.075f, kButter, 5).At(-0.07f, 0.16f, 0.07f)};
    // The little parasol is built around the foot of its stick, so that it can lean about that
    // point once it is put in the glass.
    const Shape parasol{Lathe({{0.12f, 0.2f, kCoral}, {0.06f, 0.245f, kButter}, {0, 0.27f}}, 6 * detail),
                        Rod({}, {0, 0.2f, 0}, 0.01f, kWhite, 3)};
    // The glasses grow with the tier, as the cups and cones of the other lines do.
    const Shape berry = Shape{Jar(detail, Lerp(kPink, kCherry, 0.3f)), Straw(detail, kGrass),
                              Berry(detail, 0.05f, kCherry).At(-0.05f, 0.31f, 0)}
                            .Scaled(0.9f);
    // This middle tier keeps its natural size, between the 0.9 and 1.08 of its neighbours. Those
    // are scaled as a whole, so their toppings stay in place.
    const Shape mango{Jar(detail, kOrange), Straw(detail, kLeaf), FruitSlice(detail, kLeaf, Lighter(kGrass))};
    const Shape tropical =
        Shape{Jar(detail, kPlum), parasol.Turned(0, 0, -32).At(0.02f, 0.22f, 0), FruitSlice(detail, kOrange, kButter)}
            .Scaled(1.08f);
    return {"smoothie", kGrass, punnet, {berry, mango, tropical}};
}

std::vector<FoodLine> FoodLines(int detail) {
    return {HotCoffee(detail), IcedCoffee(detail), IceCream(detail), Cookie(detail), Bagel(detail), Smoothie(detail)};
}

namespace {

// Tiers are numbered from 0 in the order of the list, so the bagels become bagel_0 to bagel_2.
// Reordering a builder's tiers therefore changes which model a name stands for.
const Recipe kFoods([](const Output& output) {
    for (const FoodLine& line : FoodLines()) {
        WriteModels(output, "ingredients", {{line.Name, line.Ingredient}});
        for (std::size_t tier = 0; tier < line.Tiers.size(); ++tier)
            WriteModels(output, "food", {{fmt::format("{}_{}", line.Name, tier), line.Tiers[tier]}});
    }
});

}  // namespace
}  // namespace Bake
