/*
 * Models the furniture of the shop's service points and writes it as one set named "stations".
 * Small shapes are built around their own origin, then moved into place and merged, so the till
 * and the counter section can serve more than one station. What stands on a counter is placed from
 * kWorktop, while most other heights are fixed numbers. The bin's lid and the stall's door are
 * added as named parts with origins of their own.
 */
#include "tools/bake/models/foods.h"
#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

/// Its keys are at the back, where the cashier stands.
Shape Till() {
    // The coral body ends at 0.07 + 0.13 = 0.2, so 0.204 holds the keys 4 mm clear of it; at equal
    // heights the two surfaces would flicker.
    const Shape keys = Patch(0.06f, 0.05f, kCream).Row(3, {0.09f, 0, 0}).Row(2, {0, 0, 0.08f}).At(0, 0.204f, -0.06f);
    const Shape display{Block({0.34f, 0.2f, 0.09f}, kCharcoal, 0.025f),
                        Panel(0.24f, 0.1f, kMint).At(0, 0.11f, 0.049f).TwoSided()};
    return {Slab({0.48f, 0.08f, 0.46f}, kCharcoal, 0.02f), Block({0.42f, 0.13f, 0.4f}, kCoral, 0.035f).Up(0.07f), keys,
            display.At(0, 0.19f, 0.11f)};
}

Shape CounterSection(float width) {
    // The count follows the width: 2.4 m gives 10 - 1 = 9 slats and 1 m gives 3, which leaves both
    // ends bare.
    const Shape slats =
        Panel(0.13f, 0.46f, kMint).Row(RoundToInt(width / 0.25f) - 1, {0.25f, 0, 0}).At(0, 0.34f, 0.414f);
    // The body ends at a fixed 0.61 m but the top hangs from kWorktop, so a kWorktop above 0.71
    // would open a gap between them.
    return {Box({width - 0.1f, 0.08f, 0.76f}, kEspresso), Box({width - 0.06f, 0.53f, 0.82f}, kTeal).Up(0.08f),
            slats.TwoSided(), Block({width, 0.1f, 0.94f}, kWood, 0.035f).Up(kWorktop - 0.1f)};
}

Shape Counter() {
    const Shape cake{Lathe({{0.1f, 0, kWhite},
                            {0.04f, 0.07f},
                            {0.24f, 0.09f},
                            {0.18f, 0.1f, kCocoa},
                            {0.18f, 0.18f, kPink},
                            {0.17f, 0.25f},
                            {0, 0.26f}}),
                     Ball(0.035f, kCherry, 4, 2).At(0, 0.28f, 0.1f).Ring(4)};
    return {CounterSection(2.4f), Emblem(kCream, kEspresso).Scaled(0.25f).At(0, 0.32f, 0.43f),
            Till().At(0.45f, kWorktop, -0.05f), cake.At(-0.82f, kWorktop, 0.05f)};
}

Shape TrayStand() {
    return {
        Rod({0.33f, 0, 0.33f}, {0.33f, 0.42f, 0.33f}, 0.05f, kCharcoal).Ring(4),
        Box({0.7f, 0.04f, 0.7f}, kSteel).Up(0.12f),
        Lathe({{0.56f, 0.4f, kSteel}, {0.62f, 0.54f}, {0.56f, 0.54f}, {0.53f, 0.5f, Lighter(kSteel, 0.5f)}, {0, 0.5f}},
              4)
            .Faceted()};
}

Shape FoodShelf() {
    return {Cabinet(1, 0.9f, kWood, kLatte), Patch(0.84f, 0.74f, kCream).Up(kWorktop + 0.003f)};
}

Model Bin() {
    // The panels must follow the wall. At a height of 0.32 its radius is 0.282, and the flats of a
    // ten-sided ring lie at cos 18° of that, 0.268, so 0.273 sets them 5 mm outside. The tilt of
    // 5.5 degrees matches the wall's slope.
    const Shape can{Lathe({{0.25f, 0, kTeal},
                           {0.31f, 0.6f, kMint},
                           {0.335f, 0.62f},
                           {0.335f, 0.68f},
                           {0.27f, 0.68f, kCharcoal},
                           {0, 0.6f}},
                          10),
                    Panel(0.05f, 0.36f, kMint).Turned(5.5f, 0, 0).At(0, 0.32f, 0.273f).Ring(10),
                    Box({0.16f, 0.04f, 0.14f}, kSteel).At(0, 0.02f, 0.28f)};
    const Shape lid{Lathe({{0, 0, kTeal}, {0.32f, 0, kMint}, {0.27f, 0.06f}, {0, 0.08f}}, 10),
                    Box({0.16f, 0.05f, 0.05f}, kTeal).Up(0.07f)};
    // The lid rests open. The turn drops its back edge by about 0.28 and the shift raises it by
    // 0.27, which brings that edge to the part's origin at the bin's back rim, so turning the part
    // swings the lid there.
    return Model(can).Add("Lid", lid.Turned(-62, 0, 0).At(0, 0.27f, 0.14f), {0, 0.68f, -0.3f});
}

Shape ToiletBowl() {
    return {Lathe({{0.16f, 0, kWhite},
                   {0.14f, 0.12f},
                   {0.25f, 0.3f, kSky},
                   {0.26f, 0.36f},
                   {0.16f, 0.36f, kWhite},
                   {0.13f, 0.3f, kDenim},
                   {0, 0.3f}},
                  10)
                .Scaled(1, 1, 1.15f),
            Block({0.5f, 0.7f, 0.22f}, kWhite).At(0, 0, -0.38f), Cylinder(0.05f, 0.02f, kSteel, 6).At(0, 0.7f, -0.38f)};
}

/// Its partitions are low enough to see who is in.
Model ToiletStall() {
    const Shape side{Box({0.08f, 1.05f, 1.6f}, kSky), Slab({0.12f, 0.06f, 1.64f}, kWhite, 0.02f).Up(1.05f)};
    // Scaled to 0.88, a side is 1.41 m long and spans the 1.4 m between the two sides as the back
    // wall. Its lift of 2 mm keeps the caps from sharing one plane.
    const Shape stall{side.At(0.7f, 0, 0).Paired(),
                      side.Scaled(1, 1, 0.88f).Turned(0, 90, 0).At(0, 0.002f, -0.76f),
                      Block({0.24f, 1.14f, 0.12f}, kWhite, 0.03f).At(0.62f, 0, 0.77f).Paired(),
                      Patch(1.36f, 1.5f, kIce).Up(0.012f),
                      ToiletBowl().At(0, 0, -0.2f),
                      Cylinder(0.08f, 0.14f, kWhite).Tipped().At(0.57f, 0.55f, -0.15f)};
    const Shape figure{
        Dot(0.17f, kWhite, 10), Dot(0.04f, kDenim, 6).At(0, 0.08f, 0.004f),
        Decal({{-0.07f, -0.11f}, {0.07f, -0.11f}, {0.035f, 0.03f}, {-0.035f, 0.03f}}, kDenim).At(0, 0, 0.004f)};
    const Shape door{Block({0.98f, 0.9f, 0.07f}, kDenim, 0.025f).Up(0.12f), figure.At(0, 0.68f, 0.039f).TwoSided(),
                     Box({0.06f, 0.06f, 0.16f}, kButter).At(0.38f, 0.52f, 0)};
    // The door's origin is its hinge, at the inner edge of the left post: 0.62 - 0.12 = 0.5.
    // Shifted by 0.5, the 0.98 m leaf leaves 1 cm free at either side.
    return Model(stall).Add("Door", door.At(0.5f, 0, 0), {-0.5f, 0, 0.77f});
}

/// Cars pull up in front; the seller stands behind.
Shape DriveThru() {
    return {CounterSection(2),
            Till().At(0.55f, kWorktop, -0.05f),
            Box({0.1f, 1.45f, 0.1f}, kCream).At(0.92f, kWorktop, 0.38f).Paired(),
            Block({2.1f, 0.16f, 0.16f}, kCoral, 0.04f).At(0, 2.1f, 0.38f),
            Awning(2.1f, 0.5f, kCoral).At(0, 2.16f, 0.44f),
            Shape{Extrusion(Circle(0.34f, 14), 0.08f, kTeal),
                  Emblem(kCream, kEspresso).Scaled(0.28f).At(0, 0, 0.044f).TwoSided()}
                .At(0, 2.5f, 0.38f)};
}

const Recipe kStations([](const Output& output) {
    WriteModels(output, "stations",
                {{"counter", Counter()},
                 {"counter_section", CounterSection(1)},
                 {"tray_stand", TrayStand()},
                 {"food_shelf", FoodShelf()},
                 {"bin", Bin()},
                 {"toilet", ToiletStall()},
                 {"drive_thru", DriveThru()}});
});

}  // namespace
}  // namespace Bake
