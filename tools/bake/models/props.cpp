/*
 * Shapes the loose things of the world, from a bill and a dirty plate to street signs and crates,
 * and writes them as one set of named models. Each function puts together simple solids and flat
 * decals, and the recipe at the end calls them all. Flat pieces sit a few millimetres off the face
 * behind them, because two faces in one plane would flicker.
 */
#include "tools/bake/models/parts.h"

namespace Bake {
namespace {

/// In greys, so that the material's colour is the currency's.
Model Bill() {
    // The box is 0.07 high, so the patches at 0.072 and 0.074 clear both it and each other.
    const Shape bundle{Box({0.46f, 0.07f, 0.26f}, Color::Hex(0xC4C4C4)), Patch(0.39f, 0.19f, kWhite).Up(0.072f),
                       Patch(0.1f, 0.1f, Color::Hex(0xA4A4A4)).Turned(0, 45, 0).Up(0.074f)};
    return Model(bundle).Tint(Color::Hex(0x7BE36F));
}

/// A dirty plate: wide, flat and grey, with a brown smear and crumbs, so that nothing white or cup-shaped makes it
/// pass for a drink in the hands.
Shape Trash() {
    const Color plate = Color::Hex(0xA3AAB2), smear = Color::Hex(0x8A5A36);
    const Shape crumb = Block({0.035f, 0.025f, 0.03f}, kCrust, 0).Turned(0, 30, 20);
    return {
        Lathe({{0.11f, 0, Darker(plate, 0.25f)}, {0.2f, 0.035f, plate}, {0.215f, 0.055f}, {0.175f, 0.05f}, {0, 0.04f}},
              10),
        Dot(0.1f, smear, 7).Scaled(1.3f, 0.7f, 1).Turned(0, 0, 25).Laid().At(0.02f, 0.043f, 0.01f),
        Dot(0.05f, Darker(smear, 0.3f), 6).Laid().At(-0.07f, 0.045f, 0.06f),
        crumb.At(0.09f, 0.055f, -0.06f),
        crumb.Scaled(0.8f).Turned(0, 70, 0).At(-0.1f, 0.055f, -0.04f),
        crumb.Scaled(0.7f).At(0.03f, 0.055f, 0.11f)};
}

Shape Mess() {
    const Color dirt = Color::Hex(0xA88F4E);
    // Drawn upright and laid down afterwards, so z is height here. The dots of one colour can
    // share a plane, but the darker one needs its 0.004.
    const Shape puddle{Dot(0.36f, dirt, 10).Scaled(1.2f, 0.8f, 1), Dot(0.2f, dirt).At(0.25f, 0.22f, 0),
                       Dot(0.1f, dirt, 6).At(-0.45f, 0.27f, 0), Dot(0.14f, Darker(dirt, 0.4f)).At(-0.1f, 0, 0.004f)};
    return {puddle.Laid().Up(0.02f), Cylinder(0.08f, 0.15f, kWhite, 6).Turned(90, 50, 0).At(0.25f, 0.09f, 0.12f),
            Patch(0.13f, 0.42f, kWhite).Turned(0, -40, 0).At(0.15f, 0.03f, 0.32f),
            Ball(0.07f, kCream, 4, 3).Faceted().At(-0.3f, 0.07f, -0.1f)};
}

/// The origin is where the hand holds it.
Shape Mop() {
    // The handle ends at -0.56, inside the head, whose top is at -0.48, so no gap shows. The Mop
    // clip's hand height and tilt rely on the head ending 0.7 below the origin.
    return {Rod({0, -0.56f, 0}, {0, 0.3f, 0}, 0.025f, kWood, 5), Ball(0.04f, kCoral, 5, 3).Up(0.3f),
            Lathe({{0.2f, -0.7f, kCream}, {0.14f, -0.6f}, {0.06f, -0.55f, kCoral}, {0.03f, -0.48f}}).Faceted()};
}

Shape Bucket() {
    // The outline turns in over the rim and drops by 0.05 before it closes at the centre, which
    // leaves a surface of water inside the bucket.
    return Lathe({{0.15f, 0, kDenim}, {0.2f, 0.3f}, {0.17f, 0.3f}, {0.165f, 0.25f, kIce}, {0, 0.25f}});
}

Shape WetFloorSign() {
    const Shape board{Block({0.42f, 0.66f, 0.04f}, kButter, 0.015f),
                      Decal({{-0.16f, 0.2f}, {0.16f, 0.2f}, {0, 0.52f}}, kCherry).At(0, 0, 0.024f),
                      Panel(0.035f, 0.12f, kWhite).At(0, 0.35f, 0.028f),
                      Panel(0.035f, 0.035f, kWhite).At(0, 0.25f, 0.028f)};
    // Leaning 15 degrees takes the top of a 0.66 board back by about 0.17, so from 0.18 it ends
    // almost over the origin. The lean and the move come before TwoSided, which works on the board
    // as placed.
    return board.Turned(-15, 0, 0).At(0, 0, 0.18f).TwoSided();
}

/// The origin is where the hand holds it; the screen faces its owner.
Shape Phone() {
    // The turn comes before the move; the other way round, it would also flip the 0.02 in z.
    return Shape{Pillow({0.14f, 0.24f, 0.03f}, kNavy, 0.012f), Panel(0.11f, 0.19f, kIce).At(0, 0, 0.018f)}
        .Turned(0, 180, 0)
        .At(0, 0.12f, 0.02f);
}

/// It straps under one shoe, whose sole is at the origin.
Shape Skate() {
    // Turned so that its length runs across the shoe. At 0.22 it is wider than the 0.2 board and
    // shows by 0.01 at each side.
    const Shape wheel = Extrusion(Circle(0.05f, 6), 0.22f, kButter).Turned(0, 90, 0);
    return Shape{Block({0.2f, 0.08f, 0.32f}, kCoral, 0.025f).Up(0.03f), wheel.Row(2, {0, 0, 0.2f}).Up(0.045f)}.At(
        0, 0, 0.035f);
}

Shape Arrow() {
    const std::vector<Vec2> outline{{-0.15f, -0.4f}, {0.15f, -0.4f}, {0.15f, 0}, {0.36f, 0},
                                    {0, 0.44f},      {-0.36f, 0},    {-0.15f, 0}};
    // The outline drawn in by 0.05. The tip drops by 0.08, from 0.44 to 0.36, because the border
    // is measured across the sloping edge, where that comes to about 0.05.
    const std::vector<Vec2> inner{{-0.1f, -0.35f}, {0.1f, -0.35f},   {0.1f, 0.05f}, {0.255f, 0.05f},
                                  {0, 0.36f},      {-0.255f, 0.05f}, {-0.1f, 0.05f}};
    // The inner part is 0.1 thick, so once tipped it needs half of that, 0.05, to rest on the
    // ground.
    return Shape{Extrusion(outline, 0.08f, kOrange), Extrusion(inner, 0.1f, kButter)}.Tipped().Up(0.05f);
}

Shape Signpost() {
    const auto pointer = [](const Color& color) {
        return Shape{
            Extrusion({{-0.5f, -0.16f}, {0.4f, -0.16f}, {0.62f, 0}, {0.4f, 0.16f}, {-0.5f, 0.16f}}, 0.16f, color),
            Decal({{0, -0.1f}, {0.14f, 0}, {0, 0.1f}}, kCream).Row(3, {0.22f, 0, 0}).At(-0.05f, 0, 0.084f).TwoSided()};
    };
    const Shape boat{
        Dot(0.36f, kSky, 14),
        Decal({{-0.22f, -0.1f}, {0.22f, -0.1f}, {0.14f, -0.22f}, {-0.14f, -0.22f}}, kCoral).At(0, 0, 0.005f),
        Decal({{-0.17f, -0.06f}, {0.13f, -0.06f}, {0.04f, 0.27f}}, kWhite).At(0, 0, 0.005f)};
    // The boat's disc lies at 0.075, just off the face of a board 0.14 thick, and its decals are
    // another 0.005 out.
    return {Puck(0.34f, 0.14f, kStone, 8), Box({0.12f, 1.6f, 0.12f}, kWood), pointer(kCoral).Turned(0, 0, 4).Up(1.2f),
            pointer(kTeal).Turned(0, 0, -5).Up(0.8f),
            Shape{Extrusion(Circle(0.43f, 14), 0.14f, kCream), boat.At(0, 0, 0.075f).TwoSided()}.Up(1.85f)};
}

Shape Barrier() {
    const Shape stripe = Decal({{-0.16f, -0.11f}, {0.02f, -0.11f}, {0.16f, 0.11f}, {-0.02f, 0.11f}}, kCoral);
    // The stripe is as high as the plank, 0.22, so its middle belongs at 0.11.
    const Shape plank{Box({2, 0.22f, 0.06f}, kWhite), stripe.Row(5, {0.38f, 0, 0}).At(0, 0.11f, 0.034f).TwoSided()};
    const Shape post{Box({0.1f, 0.9f, 0.05f}, kCharcoal), Slab({0.16f, 0.08f, 0.5f}, kCharcoal),
                     Ball(0.08f, kButter, 6, 3).Up(0.95f)};
    return {plank.Up(0.6f), plank.Up(0.26f), post.At(0.8f, 0, 0).Paired()};
}

Shape Hoarding() {
    const Shape stripe = Decal({{-0.17f, -0.08f}, {0.03f, -0.08f}, {0.17f, 0.08f}, {-0.03f, 0.08f}}, kCharcoal);
    // Five boards at a pitch of 0.4 fill the 2 m rails and leave gaps of 0.02. The stripes must
    // clear the upper rail, which is thicker than the boards: half of 0.14 is 0.07, hence 0.074.
    return {Box({0.38f, 1.1f, 0.08f}, kLatte).Row(5, {0.4f, 0, 0}), Box({2, 0.16f, 0.14f}, kButter).Up(0.74f),
            stripe.Row(5, {0.4f, 0, 0}).At(0, 0.82f, 0.074f).TwoSided(), Box({2, 0.1f, 0.12f}, kWood).Up(0.2f)};
}

Shape TrafficCone() {
    return {
        Box({0.38f, 0.04f, 0.38f}, kOrange),
        Lathe({{0.15f, 0.04f, kOrange}, {0.11f, 0.2f, kWhite}, {0.08f, 0.32f, kOrange}, {0.04f, 0.48f}, {0, 0.49f}})};
}

Shape CrateStack() {
    const Shape crate = Crate({0.7f, 0.55f, 0.7f});
    // The band is larger than the parcel by 0.004 in height and 0.01 in depth, so it shows on top,
    // front and back.
    const Shape parcel{Slab({0.5f, 0.36f, 0.42f}, kLatte, 0.015f), Box({0.1f, 0.364f, 0.43f}, kCream)};
    // Turned by 8 degrees, a 0.7 crate reaches about 0.395 to each side, so its corner comes to x
    // = -0.015. The other crate ends at -0.03, so a larger turn or a closer place would make them
    // cut into each other. The parcel's 0.55 is the height of a crate.
    return {crate.At(-0.38f, 0, 0), crate.Turned(0, 8, 0).At(0.38f, 0, 0),
            parcel.Turned(0, -20, 0).At(-0.2f, 0.55f, 0)};
}

// The shapes are built inside the lambda, so nothing is made until the recipe is run.
const Recipe kProps([](const Output& output) {
    WriteModels(output, "props",
                {{"bill", Bill()},
                 {"trash", Trash()},
                 {"mess", Mess()},
                 {"mop", Mop()},
                 {"bucket", Bucket()},
                 {"wet_floor_sign", WetFloorSign()},
                 {"phone", Phone()},
                 {"skate", Skate()},
                 {"arrow", Arrow()},
                 {"signpost", Signpost()},
                 {"barrier", Barrier()},
                 {"hoarding", Hoarding()},
                 {"traffic_cone", TrafficCone()},
                 {"crate", Crate({0.7f, 0.55f, 0.7f})},
                 {"crates", CrateStack()}});
});

}  // namespace
}  // namespace Bake
