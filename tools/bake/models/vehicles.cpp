/*
 * Models four cars and a food truck and writes them as one set named "vehicles". A car faces +z
 * and is a chassis with a cabin on top, both sized by length and paint, plus a few details of its
 * own. The truck reuses the cabin and the wheels but turns them by 90 degrees, because it lies
 * along x. It also borrows the first tier of two foods as signs, so those lines need at least one
 * tier.
 */
#include "tools/bake/models/foods.h"
#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

constexpr Color kGlass = Color::Hex(0x6FA9CC);

/// Four wheels, reaching down to a road that lies a little below the origin.
Shape Wheels(float width, float wheelbase, float radius) {
    // The hub ends up facing outwards and the tread reaches 0.18 m inwards, mostly hidden by the
    // body. A radius of 0.32 puts the axle at 0.294 - 0.09 = 0.204, so the tyre goes no lower than
    // about -0.116.
    const Shape wheel = Lathe({{radius, -0.18f, kCharcoal}, {radius, 0}, {radius * 0.55f, 0.04f, kCream}, {0, 0.06f}});
    return wheel.Turned(0, 0, -90).At(width / 2 + 0.02f, radius * 0.92f - 0.09f, wheelbase / 2).Paired().TwoSided();
}

/// All of a car below its windows.
Shape Chassis(float length, const Color& paint) {
    const float end = length / 2;
    // The body ends at 0.14 + 0.6 = 0.74; cabins start at 0.72 to sink into it, and flat markings
    // lie at 0.745. The tail lights are placed at the front and then turned round to the back.
    return {Block({1.5f, 0.6f, length}, paint, 0.16f).Up(0.14f),
            Wheels(1.5f, length * 0.6f, 0.32f),
            Block({1.4f, 0.16f, 0.2f}, kCream).At(0, 0.13f, end - 0.02f).TwoSided(),
            Dot(0.12f, Lighter(kButter, 0.5f)).At(0.45f, 0.45f, end + 0.005f).Paired(),
            Panel(0.44f, 0.12f, kCharcoal).At(0, 0.43f, end + 0.005f),
            Panel(0.24f, 0.13f, kCherry).At(0.44f, 0.46f, end + 0.005f).Paired().Turned(0, 180, 0)};
}

/// Glass on pillars under a roof, narrowing to the top.
Shape Cabin(float length, float height, const Color& paint, const Color& roof) {
    // The pillars run from foot to head, and the glass is tapered by the same ratios, so they stay
    // on its edges. The length must exceed 0.44, or the head would cross the middle.
    const Vec3 foot(0.62f, 0, length / 2), head(0.56f, height, length / 2 - 0.22f);
    const Shape glass = Box({2 * foot.x, height, length}, kGlass).Changed([&](Vertex& corner) {
        // Only the upper corners move, as the lower ones lie at y = 0. For a length of 1.6, z
        // shrinks by 0.58 / 0.8 = 0.725.
        if (corner.Position.y > 0.01f) corner.Position *= Vec3(head.x / foot.x, 1, head.z / foot.z);
    });
    return Shape{glass.Faceted(), Rod(foot, head, 0.06f, paint).Paired().TwoSided(),
                 Rod({foot.x, 0, 0}, {head.x, height, 0}, 0.05f, paint).Paired(),
                 Block({1.28f, 0.13f, length - 0.26f}, roof, 0.08f).Up(height - 0.02f)}
        .Up(0.72f);
}

Shape Hatchback() {
    return {Chassis(2.6f, kCoral), Cabin(1.6f, 0.48f, kCoral, kCream).At(0, 0, -0.25f),
            Patch(0.14f, 0.55f, kCream).At(0.13f, 0.745f, 0.86f).Paired()};
}

Shape Taxi() {
    // Squares 0.12 wide at steps of 0.24 leave equal gaps of yellow, which gives the chequered
    // band.
    return {Chassis(3, kButter), Cabin(1.6f, 0.46f, kButter, kButter).At(0, 0, -0.1f),
            Block({0.5f, 0.17f, 0.22f}, kWhite).At(0, 1.28f, -0.1f),
            Panel(0.12f, 0.12f, kCharcoal).Row(4, {0.24f, 0, 0}).At(0, 0.48f, 0.755f).Turned(0, 90, 0).Paired()};
}

Shape Camper() {
    // The stretch comes after the board is laid flat, so that it lengthens the outline and not the
    // thickness.
    const Shape surfboard = Extrusion(Circle(0.26f, 8), 0.06f, kCoral).Laid().Scaled(1, 1, 3.6f);
    return {Chassis(3, kMint), Cabin(2.45f, 0.6f, kWhite, kWhite).At(0, 0, -0.1f), surfboard.At(0.15f, 1.5f, -0.1f)};
}

Shape Pickup() {
    return {Chassis(3, kDenim), Cabin(1.25f, 0.5f, kDenim, kDenim).At(0, 0, 0.25f),
            Patch(1.1f, 0.9f, kNavy).At(0, 0.745f, -0.86f),
            Crate({0.6f, 0.4f, 0.6f}).Turned(0, 12, 0).At(0.1f, 0.74f, -0.88f)};
}

/// It is parked along x, with its counter in front. The roof covers only the cab, so that the seller can be seen.
Shape FoodTruck() {
    const Shape cab{Block({1.2f, 0.85f, 1.7f}, kButter, 0.16f).Up(0.2f),
                    Cabin(1.3f, 0.6f, kCream, kCream).Scaled(1.15f, 1, 0.9f).Turned(0, 90, 0).At(-0.1f, 0.3f, 0),
                    Dot(0.13f, kWhite).At(0.48f, 0.65f, 0.605f).Paired().Turned(0, 90, 0),
                    Block({0.2f, 0.18f, 1.6f}, kCream).At(0.58f, 0.18f, 0),
                    Smoothie().Tiers[0].Scaled(2.4f).At(-0.1f, 1.72f, 0)};
    const Shape back{Block({2.7f, 1.7f, 0.14f}, kButter).Up(0.2f),
                     Panel(2.4f, 0.8f, kCream).At(0, 1.35f, 0.074f).TwoSided(),
                     Emblem(kCoral, kCream).Scaled(0.33f).At(0, 1.35f, 0.08f).TwoSided(),
                     Awning(2.7f, 0.5f, kCoral).At(0, 2.04f, 0.08f), Block({2.76f, 0.22f, 0.2f}, kCoral).Up(1.88f)};
    const Shape front{Block({2.7f, 0.5f, 0.4f}, kButter).Up(0.2f), Panel(2.6f, 0.12f, kCoral).At(0, 0.52f, 0.204f),
                      Block({2.7f, 0.1f, 0.62f}, kWood, 0.03f).At(0, 0.7f, 0.1f),
                      Cookie().Tiers[0].Scaled(1.3f).Turned(55, 0, 0).At(-1.05f, 1.01f, 0.1f)};
    const Shape galley{Box({2.66f, 0.1f, 1.6f}, kLatte).Up(0.11f), back.At(0, 0, -0.78f), front.At(0, 0, 0.65f),
                       Block({0.14f, 0.6f, 1.5f}, kButter).At(-1.28f, 0.2f, 0)};
    // The galley ends at 1.35 - 0.5 = 0.85 and the cab begins at 1.4 - 0.6 = 0.8, so they overlap
    // by 5 cm. The front axle, at 0.1 + 1.3 = 1.4, lies under the cab's centre.
    return {cab.At(1.4f, 0, 0), galley.At(-0.5f, 0, 0), Wheels(1.86f, 2.6f, 0.33f).Turned(0, 90, 0).At(0.1f, 0.07f, 0)};
}

const Recipe kVehicles([](const Output& output) {
    WriteModels(output, "vehicles",
                {{"car_1", Hatchback()},
                 {"car_2", Taxi()},
                 {"car_3", Camper()},
                 {"car_4", Pickup()},
                 {"food_truck", FoodTruck()}});
});

}  // namespace
}  // namespace Bake
